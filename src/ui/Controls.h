#pragma once

// What nearly every screen is built from, in one include.

#include "config/Language.h"
#include "protocol/DataEvent.h"
#include "ui/GameSound.h"
#include "ui/assets/QMutils.h"
#include "ui/buttons/ArmedButton.h"
#include "ui/buttons/QMButton.h"
#include "ui/buttons/QMGameButton.h"
#include "ui/buttons/QMNewButton.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/primitives/QMMovieClip.h"
#include "ui/primitives/QMQuad.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"
#include "ui/text/StrokeQuadText.h"
