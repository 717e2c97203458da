// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/TextFiles.h"

#include "util/AnsiCodePage.h"
#include "util/AtomicFile.h"
#include "util/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>

namespace {

// The default wait: the calling thread sleeps for the whole delay, so the window does not respond
// while a read is retried.
void sleepWait(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

// A function-local static, so the wait in use lives for the whole program and starts as the
// sleeping one; setFileRetryWait and resetFileRetryWait assign through the reference it returns.
RetryWait& retryWait()
{
    static RetryWait wait = sleepWait;
    return wait;
}

// An empty array also counts as ASCII, so DecoderTexte hands empty bytes to the ANSI code page.
bool allAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A stateless decoder makes the result depend on these bytes alone; text gets the decoded
// characters even from malformed bytes, and the return tells whether there were any.
bool decodeStrict(QStringDecoder::Encoding encoding, QByteArrayView bytes, QString& text)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

void setFileRetryWait(RetryWait wait) { retryWait() = std::move(wait); }

void resetFileRetryWait() { retryWait() = sleepWait; }

QString DecoderTexte(const QByteArray& bytes)
{
    QString text;
    // After a mark, the decoding's success is not checked: malformed bytes still give the
    // decoder's text, with no fallback to the code page.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        decodeStrict(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3), text);
        return text;
    }
    if (bytes.startsWith("\xFF\xFE")) {
        decodeStrict(QStringDecoder::Utf16LE, QByteArrayView(bytes).sliced(2), text);
        return text;
    }
    if (bytes.startsWith("\xFE\xFF")) {
        decodeStrict(QStringDecoder::Utf16BE, QByteArrayView(bytes).sliced(2), text);
        return text;
    }
    // Unmarked bytes that are pure ASCII skip UTF-8; any others are UTF-8 only when the whole
    // array decodes without error, else the code page reads them.
    if (!allAscii(bytes) && decodeStrict(QStringDecoder::Utf8, bytes, text))
        return text;
    return AnsiCodePage::toUnicode(bytes);
}

QString LireFichierTexte(const QString& fileName, FileOpenMode /*mode*/)
{
    // A missing file is not an error: it reads as empty text, with no retry.
    if (!QFileInfo::exists(fileName))
        return {};
    QString lastError;
    int waited = 0;
    for (int attempt = 1;; ++attempt) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                return DecoderTexte(bytes);
        }
        lastError = file.errorString();
        // The waits grow by 500 ms: 500, 1000, 1500, 2000, 2500, 2500, adding up to 10000. The
        // seventh failure would add 2500 more and pass the 10000 budget, so it throws instead.
        const int wait = std::min(attempt * 500, kFileReadMaxWaitMs);
        if (waited + wait > kFileReadRetryBudgetMs)
            break;
        retryWait()(wait);
        waited += wait;
    }
    // lastError holds only the message of the last attempt.
    throw EInOutError(QStringLiteral("Impossible de lire le fichier \"%1\" : %2").arg(fileName, lastError));
}

void EcrireFichierTexte(const QString& text, const QString& fileName)
{
    // Text files written here (the default calculation) can be made again: a
    // folder that refuses new files but lets this one be rewritten still works.
    FileWriteOptions options;
    options.directWriteFallback = true;
    // A failure message from writeFileAtomically becomes the exception text.
    if (const auto failure = writeFileAtomically(fileName, AnsiCodePage::fromUnicode(text), options))
        throw EInOutError(QStringLiteral("Impossible d'écrire le fichier \"%1\" : %2").arg(fileName, *failure));
}
