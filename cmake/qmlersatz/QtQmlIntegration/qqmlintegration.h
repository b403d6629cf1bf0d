// Ersatz für den Kopf aus qt6-declarative-dev, den qtexttospeech.h einbindet: Debian 12
// verlangt das Paket zu qt6-speech-dev nicht mit. Die Makros tragen nur Angaben für QML;
// Morvella nutzt kein QML, leer ändern sie an den Klassen nichts. Eingebunden wird er nur,
// wenn cmake Qt TextToSpeech ohne QtQmlIntegration findet (app/CMakeLists.txt).
#pragma once

#define QML_ELEMENT
#define QML_NAMED_ELEMENT(...)
#define QML_ANONYMOUS
#define QML_UNCREATABLE(...)
#define QML_SINGLETON
#define QML_VALUE_TYPE(...)
#define QML_CONSTRUCTIBLE_VALUE
#define QML_STRUCTURED_VALUE
#define QML_FOREIGN(...)
#define QML_FOREIGN_NAMESPACE(...)
#define QML_EXTENDED(...)
#define QML_EXTENDED_NAMESPACE(...)
#define QML_ATTACHED(...)
#define QML_INTERFACE
#define QML_IMPLEMENTS_INTERFACES(...)
#define QML_ADDED_IN_VERSION(...)
#define QML_ADDED_IN_MINOR_VERSION(...)
#define QML_REMOVED_IN_VERSION(...)
#define QML_REMOVED_IN_MINOR_VERSION(...)
#define QML_EXTRA_VERSION(...)
#define QML_SEQUENTIAL_CONTAINER(...)
#define QML_UNAVAILABLE
