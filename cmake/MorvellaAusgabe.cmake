# Version, Datum und Lizenz des Programms stehen je an einer Stelle, dort, wo Debian sie
# erwartet: Version und Datum im obersten Eintrag von debian/changelog, die Lizenz im
# Absatz "Files: *" von debian/copyright. Von hier kommen sie in den Versionstext des
# Programms (fragen/version.h, "Über"), in die AppStream-Daten (Ausgabe und Lizenz) und
# über dpkg-buildpackage in das Paket. Eine neue Ausgabe ist ein neuer Eintrag im
# changelog (etwa mit "dch -v 3.13"), sonst nichts.
#
# Setzt MORVELLA_VERSION (3.12), MORVELLA_DATUM (2026-12-15) und MORVELLA_LIZENZ (der
# Lizenzname für AppStream, SPDX-Form). Wird vor project() eingebunden.

set(morvella_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set(morvella_copyright ${CMAKE_CURRENT_LIST_DIR}/../debian/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${morvella_changelog}
                                                               ${morvella_copyright})

# Kopfzeile "morvella (3.12) unstable; urgency=medium": ein natives Paket, die Version
# des Pakets ist die des Programms.
file(STRINGS ${morvella_changelog} morvella_kopf LIMIT_COUNT 1 REGEX "^morvella \\(")
if(NOT morvella_kopf MATCHES "^morvella \\(([0-9]+\\.[0-9]+(\\.[0-9]+)?)\\) ")
  message(FATAL_ERROR "debian/changelog: die erste Zeile nennt keine Version der Form "
                      "\"morvella (3.12) unstable; ...\": ${morvella_kopf}")
endif()
set(MORVELLA_VERSION ${CMAKE_MATCH_1})

# Schlusszeile " -- Name <Adresse>  Tue, 15 Dec 2026 18:00:00 +0000" des obersten Eintrags.
file(STRINGS ${morvella_changelog} morvella_schluss LIMIT_COUNT 1 REGEX "^ -- ")
if(NOT morvella_schluss MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: die Schlusszeile des obersten Eintrags hat kein "
                      "Datum der Form \"Tue, 15 Dec 2026 18:00:00 +0000\": ${morvella_schluss}")
endif()
set(morvella_monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND morvella_monate ${CMAKE_MATCH_2} morvella_monat)
if(morvella_monat LESS 0)
  message(FATAL_ERROR "debian/changelog: unbekannter Monat ${CMAKE_MATCH_2}")
endif()
math(EXPR morvella_monat "${morvella_monat} + 1")
string(LENGTH "${morvella_monat}" morvella_laenge)
if(morvella_laenge EQUAL 1)
  set(morvella_monat 0${morvella_monat})
endif()
set(morvella_tag ${CMAKE_MATCH_1})
string(LENGTH "${morvella_tag}" morvella_laenge)
if(morvella_laenge EQUAL 1)
  set(morvella_tag 0${morvella_tag})
endif()
set(MORVELLA_DATUM ${CMAKE_MATCH_3}-${morvella_monat}-${morvella_tag})

# Die Lizenz: die erste "License:"-Zeile nach "Files: *".
file(STRINGS ${morvella_copyright} morvella_zeilen)
set(morvella_in_allem FALSE)
unset(MORVELLA_LIZENZ)
foreach(zeile IN LISTS morvella_zeilen)
  if(zeile MATCHES "^Files: *\\*$")
    set(morvella_in_allem TRUE)
  elseif(morvella_in_allem AND zeile MATCHES "^License: *([^ ]+)$")
    set(MORVELLA_LIZENZ ${CMAKE_MATCH_1})
    break()
  endif()
endforeach()
if(NOT MORVELLA_LIZENZ)
  message(FATAL_ERROR "debian/copyright: kein \"License:\" im Absatz \"Files: *\"")
endif()
