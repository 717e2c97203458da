// SPDX-License-Identifier: GPL-3.0-or-later
inline int second() { return 2; }
