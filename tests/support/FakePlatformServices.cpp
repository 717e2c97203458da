// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"

// Installing on construction and clearing on destruction ties the fake to its scope: the window
// using it must be gone before the fake is.
FakePlatformServices::FakePlatformServices() { installServices(this); }

FakePlatformServices::~FakePlatformServices() { installServices(nullptr); }

void FakePlatformServices::showMessage(const QString& text, Icon, const QString&) { messages.push_back(text); }

// The question is recorded even when no answer is queued; answers are then given in queue order.
PlatformServices::Answer FakePlatformServices::ask(const QString& text, Buttons, const QString&)
{
    questions.push_back(text);
    if (answers.empty())
        return Answer::Cancel;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> FakePlatformServices::inputText(const QString&, const QString& prompt, const QString&)
{
    questions.push_back(prompt);
    if (inputs.empty())
        return std::nullopt;
    // A queued nullopt stands for a cancelled input, as does an empty queue; a given string, even
    // an empty one, is returned as it is.
    QString text = inputs.front().value_or(QString());
    const bool given = inputs.front().has_value();
    inputs.pop_front();
    return given ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> FakePlatformServices::nextFileName()
{
    if (fileNames.empty())
        return std::nullopt;
    QString name = fileNames.front().value_or(QString());
    const bool given = fileNames.front().has_value();
    fileNames.pop_front();
    return given ? std::optional<QString>(name) : std::nullopt;
}

std::optional<QString> FakePlatformServices::openFileName(const QString&, const QString& folder, const QString&)
{
    dialogFolders.push_back(folder);
    return nextFileName();
}

std::optional<QString> FakePlatformServices::saveFileName(const QString&, const QString& proposed, const QString&,
                                                          Replace replace)
{
    // For saves the proposed path, not a folder, goes into dialogFolders, along with who is to
    // confirm a replacement.
    dialogFolders.push_back(proposed);
    saveReplaceModes.push_back(replace);
    return nextFileName();
}

std::optional<QString> FakePlatformServices::folderName(const QString&, const QString& folder)
{
    dialogFolders.push_back(folder);
    return nextFileName();
}

void FakePlatformServices::setClipboardText(const QString& text)
{
    clipboard = text;
    // Clearing the MIME data keeps it from describing text it no longer matches.
    clipboardMime.reset();
}

void FakePlatformServices::setClipboardMimeData(std::unique_ptr<QMimeData> data)
{
    // The text view follows the new data, and null data gives empty text.
    clipboard = data ? data->text() : QString();
    clipboardMime = std::move(data);
}

void FakePlatformServices::setClipboardImage(const QImage& image) { clipboardImage = image; }

QString FakePlatformServices::clipboardText() { return clipboard; }

void FakePlatformServices::beginWaitCursor()
{
    // Depth tracks nesting and falls back with each end; Shown counts every begin and never
    // decreases.
    ++waitCursorDepth;
    ++waitCursorShown;
}

void FakePlatformServices::endWaitCursor() { --waitCursorDepth; }

bool FakePlatformServices::openUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    // Every URL is recorded, and the result is whatever the test set in openUrlSucceeds.
    return openUrlSucceeds;
}
