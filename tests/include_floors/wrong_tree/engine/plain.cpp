#include <QString>
#include "computer/meld_planner.h"
