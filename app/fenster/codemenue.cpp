// Die Menüpunkte für dasselbe Blatt auf vielen Rechnern und für Ergebnisse, die zwischen
// Rechnern wandern: "Blatt nach Code…" (Strg+G), "Ergebnisse mitnehmen…" (Strg+Umschalt+M),
// "Ergebnisse übernehmen…" (Strg+Umschalt+E), und der Code des Blatts rechts in der
// Menüleiste. Was dabei geschieht, entscheidet TBlattlauf; das Fenster fragt und zeigt.
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/fenster/hauptsache.h"
#include "daten/zusammenfuehren.h"

void TForm1::CodeMenueAnlegen(QMenu* bearbeiten, QMenu* einstellungen) {
    BlattNachCode1 = new QAction(QStringLiteral("Blatt nach &Code…"), this);
    BlattNachCode1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(BlattNachCode1, &QAction::triggered, this, [this] { BlattNachCode1Click(); });
    bearbeiten->insertAction(Aufgabenzettel1, BlattNachCode1);

    einstellungen->addSeparator();
    ErgebnisseMitnehmen1 = einstellungen->addAction(QStringLiteral("Ergebnisse &mitnehmen…"));
    ErgebnisseMitnehmen1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(ErgebnisseMitnehmen1, &QAction::triggered, this,
            [this] { ErgebnisseMitnehmen1Click(); });
    ErgebnisseUebernehmen1 = einstellungen->addAction(QStringLiteral("Ergebnisse übe&rnehmen…"));
    ErgebnisseUebernehmen1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(ErgebnisseUebernehmen1, &QAction::triggered, this,
            [this] { ErgebnisseUebernehmen1Click(); });

    LabelCode = new QLabel(menuBar());
    LabelCode->setObjectName(QStringLiteral("LabelCode"));
    LabelCode->setContentsMargins(8, 0, 8, 0);
    LabelCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    menuBar()->setCornerWidget(LabelCode, Qt::TopRightCorner);
}

void TForm1::ZeigeBlattcode() {
    if (!LabelCode) return;
    LabelCode->setText(QString::fromStdString(lauf_.CodeAnzeige()));
    const QString erklaerung = QString::fromStdString(lauf_.CodeErklaerung());
    LabelCode->setToolTip(erklaerung);
    LabelCode->setAccessibleName(LabelCode->text());
    LabelCode->setAccessibleDescription(erklaerung);
    // Die Menüleiste legt ihre Ecke nur neu, wenn man sie ihr neu gibt, nicht bei einem neuen
    // Text.
    menuBar()->setCornerWidget(LabelCode, Qt::TopRightCorner);
}

void TForm1::BlattNachCode1Click() {
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Blatt nach Code"));
    d.setLabelText(QStringLiteral("Code des Blatts (etwa K7Q-4MX-2P):"));
    d.setInputMode(QInputDialog::TextInput);
    d.setOkButtonText(QStringLiteral("Blatt bauen"));
    d.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (!ui_.dialogAusfuehren(d)) return;
    // Ein Code, der nicht zu lesen ist oder kein Blatt ergibt, ändert nichts: das laufende
    // Blatt läuft weiter.
    const TBlattlauf::TCodewahl wahl = lauf_.CodeVormerken(d.textValue().toStdString());
    if (!wahl.angenommen) {
        Zeige(wahl.meldungen);
        return;
    }
    // Wie "Neue Aufgaben": das laufende Blatt wird ohne Auswertung verlassen.
    Timer1->stop();
    EinstellungenSpeichern();
    FormShow();
}

QString TForm1::ErgebnisdateiWaehlen(bool speichern, const QString& titel,
                                     const QString& vorschlag) {
    QFileDialog d(this, titel);
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString endung = QString::fromLatin1(MitnahmeEndung);
    QStringList filter{QStringLiteral("Mitgenommene Ergebnisse (*%1)").arg(endung)};
    // Auch ein Journal eines anderen Rechners (ohne Endung) lässt sich übernehmen.
    if (!speichern) filter << QStringLiteral("Alle Dateien (*)");
    d.setNameFilters(filter);
    if (speichern) d.setDefaultSuffix(endung.mid(1));
    d.setDirectory(QDir::homePath());
    if (!vorschlag.isEmpty()) d.selectFile(vorschlag);
    if (!ui_.dialogAusfuehren(d)) return {};
    return d.selectedFiles().value(0);
}

void TForm1::ErgebnisseMitnehmen1Click() {
    const QString datei = ErgebnisdateiWaehlen(true, QStringLiteral("Ergebnisse mitnehmen"),
                                               QString::fromStdString(lauf_.MitnahmeVorschlag()));
    if (datei.isEmpty()) return;
    Zeige(lauf_.ErgebnisseMitnehmen(datei.toStdString()));
}

void TForm1::ErgebnisseUebernehmen1Click() {
    const QString datei =
        ErgebnisdateiWaehlen(false, QStringLiteral("Ergebnisse übernehmen"), QString());
    if (datei.isEmpty()) return;
    const TBlattlauf::TUebernahme u = lauf_.UebernahmeLesen(datei.toStdString());
    if (!u.daten.fehler.empty()) {
        ui_.meldungen->Zeige(u.daten.fehler);
        return;
    }
    // Die Ergebnisse eines anderen Schülers kommen nur nach einem ausdrücklichen "Ja" dazu.
    if (!u.frage.empty() && FrageStellen(ui_.frageStellen, this, QString::fromStdString(u.frage),
                                         false, TAntwort::Nein) != TAntwort::Ja)
        return;
    Zeige(lauf_.UebernahmeAusfuehren(u.daten));
}
