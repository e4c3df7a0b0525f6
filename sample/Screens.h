#pragma once

#include "foundation/Vocabulary.h"

namespace Sample {

using namespace RQFrame;

// The ways into the game's screens. Each screen is one file here and one bundle in content/bundles/sample/.

/// Stages: each replaces the one that is shown.
void ShowHome();
void ShowDiceTable(int stake);

/// A panel on the current stage.
void ShowTavern();

/// A pop-up on the current stage.
void ShowRanking();

}  // namespace Sample
