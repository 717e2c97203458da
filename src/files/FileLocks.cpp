// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLocks.h"

FileLockRegistry& processFileLocks()
{
    // Built on first use and destroyed at normal exit, when its destructor releases the locks it
    // still holds.
    static FileLockRegistry registry;
    return registry;
}

bool VerrouillerAccesAuFichier(const QString& documentPath, int mode)
{
    // Every outcome except Held gives false.
    return processFileLocks().acquire(documentPath, mode).held();
}

void DeverrouillerAccesAuFichier(const QString& documentPath) { processFileLocks().release(documentPath); }

void DeverrouillerTousLesAcces() { processFileLocks().releaseAll(); }
