#include "support/Fakes.h"

#include <QDir>

namespace {
template <class T>
T takeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty())
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}
}  // namespace

void FakeDialogs::msgBox(const QString& text) {
    messages.append(text);
    if (onMessage)
        onMessage(text);
}

int FakeDialogs::msgBoxButtons(const QString& text, int code, const QString&) {
    messages.append(text);
    buttonCodes.append(code);
    if (onMessage)
        onMessage(text);
    return takeOr(okCancelAnswers, MsgBox::Ok);
}

Dialogs::Button FakeDialogs::messageDialog(const MessageDialogSpec& spec) {
    messages.append(spec.message);
    dialogs.append(spec);
    if (onMessage)
        onMessage(spec.message);
    return takeOr(dialogAnswers, Button::Action);
}

bool FakeDialogs::selectColor(QColor& color, const QString& prompt) {
    prompts.append(prompt);
    const QColor answer = takeOr(colorAnswers, QColor());
    if (!answer.isValid())
        return false;
    color = answer;
    return true;
}

QString FakeDialogs::getOpenFile(const QString& folder, const QString& title) {
    fileDialogTitles.append(title);
    fileDialogFolders.append(folder);
    return takeOr(openFileAnswers, QString());
}

QString FakeDialogs::getSaveFile(const QString& folder, const QString& title) {
    fileDialogTitles.append(title);
    fileDialogFolders.append(folder);
    return takeOr(saveFileAnswers, QString());
}

bool FakeDialogs::printDialog(QPrinter&) { return takeOr(printAnswers, true); }

FakeFolders::FakeFolders()
    : prefs(root.filePath(QStringLiteral("prefs"))),
      documents(root.filePath(QStringLiteral("Documents"))),
      startupDocuments(root.filePath(QStringLiteral("volume/Documents"))) {
    QDir().mkpath(documents);
    QDir().mkpath(startupDocuments);
}
