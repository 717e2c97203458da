// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPdfWriter;

// The report as an archival PDF (PDF/A-1b): fonts embedded, and the title,
// author and subject in the document's metadata, where an archive's index
// reads them.

struct MetadonneesPdf {
    QString titre;
    QString auteur;  // who drew up the report; may be empty
    QString sujet;
};

// The metadata packet (XMP) of the file: Dublin Core title, creator and
// description, the producing program, and the PDF/A identification (part 1,
// conformance B). Texts are escaped for XML.
QByteArray PaquetXmp(const MetadonneesPdf& meta, const QString& programme);

// Runs peindre on a PDF writer set up for PDF/A-1b with these metadata and
// returns the file's bytes; empty when peindre painted no page (returned 0).
QByteArray PdfArchivable(const MetadonneesPdf& meta, const std::function<int(QPdfWriter&)>& peindre);
