// SPDX-License-Identifier: GPL-3.0-or-later
int second_cpp() { return 2; }
