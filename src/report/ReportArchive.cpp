// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportArchive.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Escapes the characters that are special in HTML (and so in XML) with toHtmlEscaped, then encodes
// as UTF-8, so that a title holding "<" or "&" cannot break the packet.
QByteArray Xml(const QString& texte) { return texte.toHtmlEscaped().toUtf8(); }

// The moment as XMP writes it: 2026-12-07T15:20:31+01:00.
QByteArray DateXmp(const QDateTime& moment) { return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toLatin1(); }

const QString kProgramme = QStringLiteral("Tolvane");

} // namespace

QByteArray PaquetXmp(const MetadonneesPdf& meta, const QString& programme)
{
    // One moment serves as both the creation date and the modification date, so the two always
    // agree.
    const QByteArray date = DateXmp(QDateTime::currentDateTime());
    QByteArray x;
    x += "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    // The producer and the creating tool are those the file's information
    // dictionary gives, as PDF/A wants them to agree.
    x += "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
         "<pdf:Producer>Qt " QT_VERSION_STR "</pdf:Producer>\n"
         "</rdf:Description>\n";
    x += "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
         "<xmp:CreatorTool>" + Xml(programme) + "</xmp:CreatorTool>\n"
         "<xmp:CreateDate>" + date + "</xmp:CreateDate>\n"
         "<xmp:ModifyDate>" + date + "</xmp:ModifyDate>\n"
         "</rdf:Description>\n";
    x += "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
         "<dc:format>application/pdf</dc:format>\n"
         "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Xml(meta.titre) + "</rdf:li></rdf:Alt></dc:title>\n";
    // An author that is empty or only spaces leaves out dc:creator entirely; otherwise the trimmed
    // name is written.
    if (!meta.auteur.trimmed().isEmpty())
        x += "<dc:creator><rdf:Seq><rdf:li>" + Xml(meta.auteur.trimmed()) + "</rdf:li></rdf:Seq></dc:creator>\n";
    // The subject is not trimmed. Only an empty subject leaves out dc:description.
    if (!meta.sujet.isEmpty())
        x += "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Xml(meta.sujet)
             + "</rdf:li></rdf:Alt></dc:description>\n";
    x += "</rdf:Description>\n";
    // Giving our own packet replaces Qt's, which carried this identification.
    x += "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
         "<pdfaid:part>1</pdfaid:part>\n"
         "<pdfaid:conformance>B</pdfaid:conformance>\n"
         "</rdf:Description>\n";
    x += "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

QByteArray PdfArchivable(const MetadonneesPdf& meta, const std::function<int(QPdfWriter&)>& peindre)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf.setTitle(meta.titre);
        pdf.setCreator(kProgramme);
        // The same kProgramme goes to setCreator and to the packet's CreatorTool, so the
        // information dictionary and the XMP name the same tool.
        pdf.setDocumentXmpMetadata(PaquetXmp(meta, kProgramme));
        // At 300 dots per inch, peindre works in device units of 1/300 inch.
        pdf.setResolution(300);
        // When peindre reports zero pages, whatever was written is dropped and an empty array is
        // returned. The writer lives only in this inner block, so it has been destroyed before
        // octets is returned.
        if (peindre(pdf) == 0)
            return {};
    }
    return octets;
}
