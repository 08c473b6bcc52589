#include "help/selfTest.h"

#include "app/ImplicitInstance.h"
#include "help/ProgramInfo.h"
#include "help/WindowText.h"
#include "update/updateWindow.h"

selfTest::selfTest()
    : RecalloWindow(QStringLiteral("Self Test"), QSize(231, 92)),
      StaticText1(fontLabel(QStringLiteral("Version:"), content(), QStringLiteral("Arial"), 12, true)),
      StaticText2(fontLabel(QStringLiteral("3.2.0 Intel"), content(), QString(), 0, false,
                            Qt::AlignRight | Qt::AlignVCenter)),
      PushButton1(new PushButton(QStringLiteral("Check for Updates"), content())) {
    setAttribute(Qt::WA_DeleteOnClose);
    StaticText1->setGeometry(16, 14, 80, 22);
    StaticText2->setGeometry(96, 14, 119, 22);
    QFont buttonFont = PushButton1->font();
    buttonFont.setFamily(QStringLiteral("Arial"));
    buttonFont.setPointSize(12);
    PushButton1->setFont(buttonFont);
    PushButton1->setGeometry(30, 48, 171, 32);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

void selfTest::controlsOpen() { StaticText2_Open(); }

void selfTest::Event_Open() { Show(); }

void selfTest::StaticText2_Open() { StaticText2->setText(versionText()); }

void selfTest::PushButton1_Action() {
    // The update window's Open closes this window; it is not made anew here.
    implicitInstance<updateWindow>().ShowModal();
    if (selfTest* still = existingInstance<selfTest>())
        still->close();
}
