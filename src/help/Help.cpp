// Names as in docs/GLOSSARY.md.
#include "help/Help.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>

#include "core/ImplicitInstance.h"
#include "help/MenuBars.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"
#include "platform/Printer.h"

// Builds the window with its own menu bar and one text area that fills the content. The whole help
// text is set into that area once, here.
Help::Help() : RecalloWindow(tr("Recallo Help"), QSize(350, 348)), TextArea1(new QTextEdit(content())) {
    // Closing the window deletes it along with its text area.
    setAttribute(Qt::WA_DeleteOnClose);
    setClosedByEscape(true);
    setMenuBar(makeMenuBar2(this));
    setLayoutOf(content(), column().grow(TextArea1));
    // The text area is read-only but still selectable. The shared Edit menu's standardEdit
    // therefore still runs Copy and Select All here, and returns early for Undo, Cut, Paste and
    // Delete because of the readOnly property.
    TextArea1->setReadOnly(true);
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the width of the widget. The horizontal scroll bar is turned off above, so no
    // line ever needs sideways scrolling.
    TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
    // One stop past the longest arrow key name lines the shortcut buttons up.
    TextArea1->setTabStopDistance(120);
    // helpText() returns the paragraphs already translated and joined. Its "name ->\tbutton" lines
    // depend on the tab stop set just above.
    TextArea1->setPlainText(helpText());
}

void Help::Event_Open() { Show(); }

// Only the File > Print Help item is handled here. Any other item name returns false, so the
// caller knows the command was not handled.
bool Help::menuHandler(const QString& itemName) {
    if (itemName == QLatin1String("FilePrintHelp"))
        return FilePrintHelp_Action();
    return false;
}

// This always returns true, because printHelp() always does.
bool Help::FilePrintHelp_Action() { return printHelp(); }

// Formats the current time and then the date, both in the locale's short formats, with ", "
// between them.
QString printDateText() {
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(now.date(), QLocale::ShortFormat);
}

namespace {

// Where the text and the footer sit on the page, in points.
constexpr double Margin = 36;
// The footer sits on the line at PageHeight, at the foot of the page, below the block that
// printPages fills.
constexpr double FooterY = PageHeight;

// Switches to regular Arial for the footer. Afterwards the caller must set Courier bold again
// before drawing more help text, as printPages does inside its loop.
void drawFooter(PageGraphics& page, int number, const QString& dateText) {
    page.TextFont(QStringLiteral("Arial"));
    page.Bold(false);
    // "page N" is drawn at x 40 and the date at x 100, on the same footer line.
    page.DrawString(Help::tr("page ") + QString::number(number), 40, FooterY);
    page.DrawString(dateText, 100, FooterY);
}

void printPages(PageGraphics& page, const QString& dateText) {
    page.TextFont(QStringLiteral("Courier"));
    page.TextSize(10);
    page.ForeColor(Qt::black);
    page.Bold(true);
    // Prints the document of the Help window's text area, wrapped to the page width less 48
    // points.
    const std::unique_ptr<StyledTextPrinter> text =
        page.styledTextPrinter(*implicitInstance<Help>().TextArea1->document(), PageWidth - 48);
    int number = 1;
    // Each DrawBlock fills one page from (Margin, Margin) down to PageHeight - 48. A footer and a
    // new page follow only when text remains. For three pages of text, the footers for pages 1 and
    // 2 are drawn in the loop and the footer for page 3 after it.
    while (!text->Eof()) {
        text->DrawBlock(Margin, Margin, PageHeight - 48);
        if (!text->Eof()) {
            drawFooter(page, number, dateText);
            page.TextFont(QStringLiteral("Courier"));
            page.Bold(true);
            page.NextPage();
            ++number;
        }
    }
    // The last page's footer is drawn here, so every page gets exactly one footer. If the text is
    // empty, the loop does not run and page 1 still gets its footer.
    drawFooter(page, number, dateText);
}

}  // namespace

bool printHelp() {
    // The date is taken before the print dialog opens. Every page therefore carries the same time,
    // the time the command was given.
    const QString dateText = printDateText();
    // There are three outcomes. With no printer, a message is shown. If the dialog is cancelled,
    // nothing is printed and no message is shown. If the pages cannot be opened, a message is
    // shown.
    const std::shared_ptr<QPrinter> printer = newPrinter(Help::tr("Recallo Help"));
    if (!printer) {
        platform().dialogs->msgBox(Help::tr("The help text could not be printed."));
    } else if (platform().dialogs->printDialog(*printer)) {
        if (std::unique_ptr<PageGraphics> page = platform().printing->openPages(*printer))
            printPages(*page, dateText);
        else
            platform().dialogs->msgBox(Help::tr("The help text could not be printed."));
    }
    // Closes the Help window whatever the print outcome was, if the window still exists.
    if (Help* help = existingInstance<Help>())
        help->close();
    return true;
}
