// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/gui/QtPlatformServices.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <cstdio>

namespace {

// An empty title gives the program's name as the caption. Only showMessage and ask use this; the
// input and file dialogs pass their title as it is.
QString captionOr(const QString& title) { return title.isEmpty() ? QStringLiteral("Tolvane") : title; }

} // namespace

void QtPlatformServices::showMessage(const QString& text, Icon icon, const QString& title)
{
    // Without dialogs, each CR becomes LF, so a CR LF pair prints two line ends.
    if (sansDialogues_) {
        std::fprintf(stderr, "%s\n", qPrintable(QString(text).replace(u'\r', u'\n')));
        return;
    }
    QMessageBox box(parent_);
    box.setWindowTitle(captionOr(title));
    box.setText(text);
    // Each Icon has its own QMessageBox icon; Error shows as Critical.
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

PlatformServices::Answer QtPlatformServices::ask(const QString& text, Buttons buttons, const QString& title)
{
    // Cancel is returned even for YesNo, which has no Cancel button, so callers of a YesNo
    // question must handle it too.
    if (sansDialogues_)
        return Answer::Cancel;
    QMessageBox box(parent_);
    box.setWindowTitle(captionOr(title));
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    switch (buttons) {
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // Any other code, Cancel included, is read as Answer::Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::optional<QString> QtPlatformServices::inputText(const QString& title, const QString& prompt,
                                                     const QString& initial)
{
    if (sansDialogues_)
        return std::nullopt;
    bool ok = false;
    // ok is false only when the dialog is cancelled; an accepted empty text comes back as an empty
    // string, not nullopt.
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPlatformServices::openFileName(const QString& title, const QString& folder,
                                                        const QString& filter)
{
    if (sansDialogues_)
        return std::nullopt;
    // Qt gives an empty name when the dialog is cancelled, and that becomes nullopt.
    const QString name = QFileDialog::getOpenFileName(parent_, title, folder, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtPlatformServices::saveFileName(const QString& title, const QString& proposed,
                                                        const QString& filter, Replace replace)
{
    if (sansDialogues_)
        return std::nullopt;
    // With CallerAsks, the dialog does not ask before replacing an existing file and the caller
    // asks instead; otherwise Qt's own confirmation shows.
    const QFileDialog::Options options
        = replace == Replace::CallerAsks ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
    const QString name = QFileDialog::getSaveFileName(parent_, title, proposed, filter, nullptr, options);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtPlatformServices::folderName(const QString& title, const QString& folder)
{
    if (sansDialogues_)
        return std::nullopt;
    const QString name = QFileDialog::getExistingDirectory(parent_, title, folder);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// The clipboard, cursor and URL calls take no account of sansDialogues_.
void QtPlatformServices::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

void QtPlatformServices::setClipboardMimeData(std::unique_ptr<QMimeData> data)
{
    QApplication::clipboard()->setMimeData(data.release()); // the clipboard takes ownership
}

void QtPlatformServices::setClipboardImage(const QImage& image) { QApplication::clipboard()->setImage(image); }

QString QtPlatformServices::clipboardText() { return QApplication::clipboard()->text(); }

// Qt stacks override cursors, so each beginWaitCursor needs its endWaitCursor, or the wait cursor
// stays.
void QtPlatformServices::beginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtPlatformServices::endWaitCursor() { QApplication::restoreOverrideCursor(); }

bool QtPlatformServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
