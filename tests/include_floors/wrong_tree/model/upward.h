#pragma once
#include "engine/game_loop.h"
