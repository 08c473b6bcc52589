#include "help/AboutBox.h"

#include "help/ProgramInfo.h"
#include "help/WindowText.h"
#include "platform/Platform.h"

AboutBox::AboutBox()
    : RecalloWindow(QStringLiteral("About..."), QSize(264, 258)),
      StaticText1(fontLabel(QStringLiteral("Recallo"), content(), QStringLiteral("Arial"), 30, true,
                            Qt::AlignCenter)),
      StaticText3(fontLabel(QStringLiteral("Version:"), content(), QStringLiteral("Arial"), 12, true)),
      StaticText4(fontLabel(QStringLiteral("3.2.0 Intel"), content(), QStringLiteral("Arial"), 12, true,
                            Qt::AlignRight | Qt::AlignVCenter)),
      StaticText2(
          fontLabel(QStringLiteral("Program and help text\nThe Recallo developers\n\nIcons\nThe Recallo "
                                   "artwork team"),
                    content(), QString(), 0, false, Qt::AlignCenter)),
      PushButton1(new PushButton(QStringLiteral("Email Author"), content())),
      PushButton2(new PushButton(QStringLiteral("Visit Web Site"), content())) {
    setAttribute(Qt::WA_DeleteOnClose);
    StaticText1->setGeometry(10, 12, 244, 48);
    StaticText3->setGeometry(30, 70, 80, 22);
    StaticText4->setGeometry(110, 70, 124, 22);
    StaticText2->setGeometry(10, 100, 244, 84);
    PushButton1->setGeometry(20, 206, 110, 30);
    PushButton2->setGeometry(136, 206, 110, 30);
    connect(PushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);
}

void AboutBox::controlsOpen() { StaticText4_Open(); }

void AboutBox::Event_Open() { Show(); }

void AboutBox::StaticText4_Open() { StaticText4->setText(versionText()); }

void AboutBox::PushButton1_Action() { platform().desktop->openUrl(authorMailLink()); }

void AboutBox::PushButton2_Action() { platform().desktop->openUrl(makerWebSite()); }
