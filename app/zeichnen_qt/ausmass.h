// Die messende Fläche gehört zum Satz (zeichnen/): auch der Druck ohne Qt misst mit ihr.
#pragma once

#include "zeichnen/ausmass.h"
