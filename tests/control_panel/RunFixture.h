#pragma once
// The program as start-up leaves it, on fakes, with helpers to fill the
// phrase table and the pictures folder.
#include <QDir>
#include <QImage>
#include <QtTest>
#include <memory>

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "library/Maintenance.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "support/ProgramState.h"

struct RunFixture {
    std::unique_ptr<FreshProgram> fake;

    // Start-up from the preferences file (or the defaults) on a fresh fake platform.
    void start() {
        if (!fake)
            fake = std::make_unique<FreshProgram>();
        Module1 = {};
        prefModule = {};
        App().Event_Open();
    }

    // Quits (writing the preferences) and starts again with the same folders.
    void restart() {
        QVERIFY(prefModule.savePrefs());
        discardProgramWindows();
        start();
    }

    void finish() { fake.reset(); }

    Window1& panel() { return implicitInstance<Window1>(); }
    Window2& setup() { return implicitInstance<Window2>(); }

    // Makes the phrase table hold `rows` (phrase, answer) and copies it to the flash list.
    void setPhrases(const QList<QStringList>& rows) {
        Maintenance& table = implicitInstance<Maintenance>();
        table.Wordwell->DeleteAllRows();
        for (const QStringList& row : rows)
            table.Wordwell->AddRow(row);
        table.CopyToListBox();
    }

    QString picturesFolder() const {
        return QDir(fake->folders.documents).filePath(QStringLiteral("RCPictures"));
    }

    // Real JPEG files in the pictures folder, and the picture list naming them.
    void setPictures(const QStringList& names) {
        QDir().mkpath(picturesFolder());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (const QString& name : names)
            QVERIFY(image.save(QDir(picturesFolder()).filePath(name), "JPG"));
        Module1.Pictures = names;
        Module1.NumPictures = int(names.size());
        Module1.LastN = Module1.NumPictures - 1;
    }

    QStringList flashList() {
        QStringList phrases;
        for (int r = 0; r < panel().Phrases->ListCount(); ++r)
            phrases << panel().Phrases->Cell(r, 0);
        return phrases;
    }
};
