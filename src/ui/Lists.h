#pragma once

// What a screen with a list is built from, in one include.

#include "ui/Controls.h"
#include "ui/list/ScrollList.h"
