// Names as in docs/GLOSSARY.md.
#include "help/AboutBox.h"

#include "help/Links.h"
#include "help/ProgramInfo.h"
#include "help/WindowText.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"

// RecalloWindow gets the title and the 264 by 258 size. Every label and button is given content()
// as its parent, so that widget owns them.
AboutBox::AboutBox()
    : RecalloWindow(tr("About..."), QSize(264, 258)),
      StaticText1(fontLabel(QStringLiteral("Recallo"), content(), QStringLiteral("Arial"), 30, true,
                            Qt::AlignCenter)),
      StaticText3(fontLabel(tr("Version:"), content(), QStringLiteral("Arial"), 12, true)),
      StaticText4(fontLabel(QStringLiteral("3.2.0 Intel"), content(), QStringLiteral("Arial"), 12, true,
                            Qt::AlignRight | Qt::AlignVCenter)),
      StaticText2(
          fontLabel(tr("Program and help text\nThe Recallo developers\n\nIcons\nThe Recallo artwork team"),
                    content(), QString(), 0, false, Qt::AlignCenter)),
      PushButton1(new PushButton(tr("&Email Author"), content())),
      PushButton2(new PushButton(tr("&Visit Web Site"), content())) {
    // Qt deletes the box when it closes, so the next opening builds it again from this
    // constructor.
    setAttribute(Qt::WA_DeleteOnClose);
    setClosedByEscape(true);
    // The designed arrangement, in pixels at the desktop's default font.
    atLeast(StaticText1, 244, 48);
    // The minimum sizes are set before the layout is built from them.
    atLeast(StaticText3, 80, 22);
    atLeast(StaticText4, 124, 22);
    atLeast(StaticText2, 244, 84);
    atLeast(PushButton1, 110, 30);
    atLeast(PushButton2, 110, 30);
    // A single column stacks the title, the version row, the credits and the button row. The
    // trailing stretch keeps them at the top when the window grows. In the button row, the stretch
    // keeps both buttons to the left.
    setLayoutOf(content(), column()
                               .gap(12)
                               .add(row().gap(10).grow(StaticText1).gap(10))
                               .gap(10)
                               .add(row().gap(30).add(StaticText3).grow(StaticText4).gap(30))
                               .gap(8)
                               .add(row().gap(10).grow(StaticText2).gap(10))
                               .gap(22)
                               .add(row().gap(20).add(PushButton1).gap(6).add(PushButton2).stretch().gap(18))
                               .gap(22)
                               .stretch());
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
}

// The version label's text from the constructor is replaced by versionText() once controlsOpen
// runs.
void AboutBox::controlsOpen() { StaticText4_Open(); }

void AboutBox::Event_Open() { Show(); }

void AboutBox::StaticText4_Open() { StaticText4->setText(versionText()); }

// Both buttons only hand a link from help/Links to openLink: the author's mail link here, the
// maker's web site below.
void AboutBox::PushButton1_Action() { openLink(authorMailLink()); }

void AboutBox::PushButton2_Action() { openLink(makerWebSite()); }
