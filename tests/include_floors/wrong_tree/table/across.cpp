#include "computer/meld_planner.h"
#include "model/cards.h"
