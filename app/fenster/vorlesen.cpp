// Das Vorlesen über Qt TextToSpeech. Ohne das Modul (Bau ohne qt6-speech-dev) gibt es den
// Punkt trotzdem, ausgegraut, mit dem Grund im Tooltip.
#include "app/fenster/vorlesen.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>

#ifdef MORVELLA_VORLESEN
#include <QTextToSpeech>
#endif

namespace {

Sprachsuche testsuche = nullptr;

const char* const FehltPakete = "qt6-speech-speechd-plugin, speech-dispatcher, "
                                "speech-dispatcher-espeak-ng und espeak-ng";

QString BereitTipp() {
    return QStringLiteral("Liest die Frage vor, nach der Auswertung mit ihrer Lösung; "
                          "noch einmal drücken hält an.");
}

} // namespace

void SetzeSprachsuche(Sprachsuche suche) {
    testsuche = suche;
}

struct TVorleser::Maschine {
#ifdef MORVELLA_VORLESEN
    std::unique_ptr<QTextToSpeech> sprache;
#endif
};

TVorleser::TVorleser(QMenu* menue, std::function<QString()> text, QObject* eltern)
    : QObject(eltern), text_(std::move(text)), maschine_(std::make_unique<Maschine>()) {
    aktion_ = menue->addAction(QStringLiteral("&Vorlesen"));
    // Strg+R: frei im Fenster, in den Feldern und in den Menüs (Strg+V fügt ein).
    aktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    aktion_->setShortcutContext(Qt::WindowShortcut);
    aktion_->setToolTip(BereitTipp());
    menue->setToolTipsVisible(true);
    connect(aktion_, &QAction::triggered, this, [this] { Umschalten(); });
    // Gesucht wird, wenn das Menü aufgeht: dann weiß der Punkt, ob er geht, bevor man ihn wählt.
    connect(menue, &QMenu::aboutToShow, this, [this] { Pruefen(); });
}

TVorleser::~TVorleser() {
#ifdef MORVELLA_VORLESEN
    if (maschine_->sprache) maschine_->sprache->stop();
#endif
}

bool TVorleser::Spricht() const {
#ifdef MORVELLA_VORLESEN
    return maschine_->sprache && maschine_->sprache->state() == QTextToSpeech::Speaking &&
           !angehalten_;
#else
    return false;
#endif
}

// Schnell: ob es überhaupt eine Sprachausgabe gibt, steht in den Angaben ihrer Erweiterungen.
// Verbunden wird erst beim ersten Vorlesen, denn speech-dispatcher zu starten dauert, auf
// einem ausgelasteten Rechner viele Sekunden; das Menü soll dabei nicht hängen.
void TVorleser::Pruefen() {
    if (geprueft_) return;
    geprueft_ = true;
    if (testsuche) {
        stand_ = testsuche();
    } else {
#ifdef MORVELLA_VORLESEN
        maschinen_ = QTextToSpeech::availableEngines();
        stand_.bereit = !maschinen_.isEmpty();
        if (!stand_.bereit)
            stand_.grund = QStringLiteral("Zum Vorlesen fehlt eine Sprachausgabe. Bitte "
                                          "installieren: ") +
                           QString::fromUtf8(FehltPakete) + ".";
#else
        stand_.grund = QStringLiteral("Dieses Morvella wurde ohne Sprachausgabe gebaut (Qt "
                                      "TextToSpeech, Paket qt6-speech-dev).");
#endif
    }
    Zeigen();
}

void TVorleser::Zeigen() {
    aktion_->setEnabled(stand_.bereit);
    aktion_->setToolTip(stand_.bereit ? BereitTipp() : stand_.grund);
    aktion_->setStatusTip(aktion_->toolTip());
}

bool TVorleser::Verbinden() {
#ifdef MORVELLA_VORLESEN
    if (maschine_->sprache) return true;
    if (maschinen_.isEmpty()) return false;
    // speech-dispatcher bevorzugt: er bringt die Stimmen von espeak-ng mit.
    const QString name = maschinen_.contains(QStringLiteral("speechd")) ? QStringLiteral("speechd")
                                                                        : maschinen_.first();
    auto sprache = std::make_unique<QTextToSpeech>(name);
    stand_.bereit = false;
    if (sprache->state() == QTextToSpeech::Error) {
        stand_.grund = QStringLiteral("Die Sprachausgabe antwortet nicht (") +
                       sprache->errorString() +
                       QStringLiteral("). Bitte speech-dispatcher installieren: ") +
                       QString::fromUtf8(FehltPakete) + ".";
    } else {
        QLocale deutsch(QLocale::C);
        for (const QLocale& l : sprache->availableLocales()) {
            if (l.language() != QLocale::German) continue;
            if (deutsch.language() != QLocale::German || l.territory() == QLocale::Germany)
                deutsch = l;
        }
        if (deutsch.language() != QLocale::German) {
            stand_.grund = QStringLiteral("Es gibt keine deutsche Stimme. Bitte installieren: ") +
                           QString::fromUtf8(FehltPakete) + ".";
        } else {
            sprache->setLocale(deutsch);
            maschine_->sprache = std::move(sprache);
            stand_.bereit = true;
        }
    }
    Zeigen();
    return stand_.bereit;
#else
    return false;
#endif
}

void TVorleser::Umschalten() {
    Pruefen();
    if (!stand_.bereit) {
        QApplication::beep();
        return;
    }
#ifdef MORVELLA_VORLESEN
    if (!Verbinden()) {
        QApplication::beep();
        return;
    }
    QTextToSpeech* sprache = maschine_->sprache.get();
    // Angehalten gilt, sobald angehalten wurde: meldet die Sprachausgabe das Ende nie (etwa
    // ohne Tonausgabe), spricht der nächste Druck trotzdem wieder.
    if (Spricht()) {
        sprache->stop();
        angehalten_ = true;
        return;
    }
    const QString text = text_ ? text_() : QString();
    if (text.isEmpty()) return;
    angehalten_ = false;
    sprache->say(text);
#endif
}
