#pragma once
#include "platform/Platform.h"

// The dialogs while nobody is there to answer (a quit by a signal or by the
// end of the desktop session): nothing is shown, every question takes the
// answer it defaults to, and file dialogs are cancelled.
class SilentDialogs final : public Dialogs {
public:
    void msgBox(const QString&) override {}
    int msgBoxButtons(const QString&, int buttonsAndIcon, const QString&) override {
        const bool okCancel = (buttonsAndIcon & 0x7) == MsgBox::OkCancel;
        return okCancel && (buttonsAndIcon & MsgBox::CancelDefault) ? MsgBox::Cancel : MsgBox::Ok;
    }
    Button messageDialog(const MessageDialogOptions& spec) override {
        return spec.cancelVisible ? Button::Cancel : Button::Action;
    }
    bool selectColor(QColor&, const QString&) override { return false; }
    QString getOpenFile(const QString&, const QString&) override { return {}; }
    QString getSaveFile(const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter&) override { return false; }
};
