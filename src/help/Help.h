#pragma once
// Names as in docs/GLOSSARY.md.
#include <QTextEdit>

#include "platform/RecalloWindow.h"

// The user's guide in one read-only text area, with its own menu bar.
class Help : public RecalloWindow {
    Q_OBJECT
public:
    Help();

    QTextEdit* TextArea1;

    bool menuHandler(const QString& itemName) override;
    bool FilePrintHelp_Action();

protected:
    void Event_Open() override;
};

// The help text in the user's language.
QString helpText();

// The time and date printed in the footer of every page of one print job.
QString printDateText();

// Prints the help text on numbered, dated pages after the print dialog,
// then closes the Help window, also when the dialog was cancelled. True:
// the command was handled.
bool printHelp();
