// The renderer's colours are the engine's.
#pragma once
#include "engine/core/color.h"
