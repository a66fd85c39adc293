/*
 * Registers the row's three labels and its marker image by name, tying each field name to its
 * member.
 */
#include "progression/LBRow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LBRow::Describe(engine::TypeDescription<LBRow>& type) {
    type.Field("txtRank", &LBRow::txtRank)
        .Field("txtName", &LBRow::txtName)
        .Field("txtScore", &LBRow::txtScore)
        .Field("playerRowIndicator", &LBRow::playerRowIndicator);
}
