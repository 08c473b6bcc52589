#include "library/Maintenance.h"

#include "app/ImplicitInstance.h"
#include "app/Module1.h"
#include "control_panel/Window1.h"

Maintenance::Maintenance()
    : RecalloWindow(QStringLiteral("Phrase Maintenance"), QSize(478, 430)),
      Wordwell(new ListBox(2, content())),
      Wordwell2(new ListBox(2, content())) {
    setAttribute(Qt::WA_DeleteOnClose);
    Wordwell->setGeometry(10, 30, 458, 220);
    Wordwell2->hide();
}

void Maintenance::CopyToListBox() {
    ListBox* phrases = implicitInstance<Window1>().Phrases;
    phrases->DeleteAllRows();
    Module1.LastN = Wordwell->ListCount() - 1;
    std::vector<QString> cells;
    cells.reserve(size_t(Wordwell->ListCount()) * 3);
    for (int i = 0; i <= Module1.LastN; ++i) {
        cells.push_back(Wordwell->Cell(i, 0));
        cells.push_back(Wordwell->Cell(i, 1));
        cells.push_back(QString::number(Module1.R.InRange(0, 100000)));
    }
    phrases->AddRows(std::move(cells));
}
