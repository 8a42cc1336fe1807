#include <QPainter>
#include "table/across.h"
