// Die Bündel des Verlaufs liegen ohne Qt in ablauf/; Verlauf und seine Tests finden sie
// auch unter diesem Namen.
#pragma once

#include "ablauf/buendeln.h"
