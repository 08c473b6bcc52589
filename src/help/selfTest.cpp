// Names as in docs/GLOSSARY.md.
#include "help/selfTest.h"

#include "core/ImplicitInstance.h"
#include "help/ProgramInfo.h"
#include "help/WindowText.h"
#include "platform/Layouts.h"
#include "update/updateWindow.h"

selfTest::selfTest()
    : RecalloWindow(tr("Self Test"), QSize(231, 92)),
      StaticText1(fontLabel(tr("Version:"), content(), QStringLiteral("Arial"), 12, true)),
      StaticText2(fontLabel(QStringLiteral("3.2.0 Intel"), content(), QString(), 0, false,
                            Qt::AlignRight | Qt::AlignVCenter)),
      PushButton1(new PushButton(tr("&Check for Updates"), content())) {
    setAttribute(Qt::WA_DeleteOnClose);
    setClosedByEscape(true);
    // Only the family and size change; the button keeps the boldness it already has.
    PushButton1->setFont(desktopFont(QStringLiteral("Arial"), 12, PushButton1->font().bold()));
    // The designed arrangement, in pixels at the desktop's default font.
    atLeast(StaticText1, 80, 22);
    atLeast(StaticText2, 119, 22);
    atLeast(PushButton1, 171, 32);
    // From top to bottom: a 14-pixel gap, then the label row with 16-pixel margins, a 12-pixel
    // gap, then the button with 30 pixels on each side, a 12-pixel gap, and finally a stretch that
    // takes up any extra height.
    setLayoutOf(content(), column()
                               .gap(14)
                               .add(row().gap(16).add(StaticText1).grow(StaticText2).gap(16))
                               .gap(12)
                               .add(row().gap(30).grow(PushButton1).gap(30))
                               .gap(12)
                               .stretch());
    // As the default button, Check for Updates is triggered by Enter.
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

void selfTest::controlsOpen() { StaticText2_Open(); }

void selfTest::Event_Open() { Show(); }

void selfTest::StaticText2_Open() { StaticText2->setText(versionText()); }

// ShowModal returns only after the update window closes. This window may already be gone by then,
// which is why it is looked up again before being closed.
void selfTest::PushButton1_Action() {
    // The update window's Open closes this window; it is not made anew here.
    implicitInstance<updateWindow>().ShowModal();
    if (selfTest* still = existingInstance<selfTest>())
        still->close();
}
