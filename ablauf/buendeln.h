// Lange Verläufe auf wenige Punkte gebracht: ein Journal von Jahren hat zehntausend Blätter,
// der Bildschirm aber nur ein paar hundert Pixel Breite. Ohne Qt, damit es für sich prüfbar ist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Höchstens so viele Punkte je Linie und so viele Balken zeichnet der Verlauf.
inline constexpr std::size_t VerlaufPunktgrenze = 400;
inline constexpr std::size_t VerlaufBalkengrenze = 200;

// Die Blätter (Indizes in werte, aufsteigend), deren Werte gezeichnet werden. Bis zur Grenze
// alle; darüber werden aufeinanderfolgende Blätter zu grenze / 4 Bündeln gefasst, und jedes
// Bündel behält sein erstes und letztes Blatt und die Blätter seines kleinsten und größten
// Werts. So bleibt jeder Ausreißer zu sehen, und die Linie beginnt und endet wie die echte.
// Negative Werte heißen "noch kein Wert" (Lücke in der Linie); sie zählen nicht als Minimum.
std::vector<std::size_t> BuendelAuswahl(std::span<const double> werte, std::size_t grenze);

// Ein Balken über die Blätter erstes..letztes (einschließlich) mit dem Mittel ihrer Punkte.
struct TBalken {
    std::size_t erstes = 0, letztes = 0;
    double punkte = 0;
};

// Die Punkte je Blatt als höchstens grenze Balken: bis zur Grenze einer je Blatt, darüber
// das Mittel eines Bündels aufeinanderfolgender Blätter (ein Mittel, weil ein Balken dann
// für ein "typisches" Blatt der Zeit steht; die Spitzen zeigen die Linien).
std::vector<TBalken> BalkenBuendeln(std::span<const std::int32_t> punkte, std::size_t grenze);
