/*
 * Titles of the two kinds of agreement, and the instruction shown with both.
 */
#pragma once

#include "foundation/Text.h"

namespace ol::L10nGlobal {

OL_TEXT(IDS_AGREEMENT_DISCLAIMER, "Disclaimer");
OL_TEXT(IDS_AGREEMENT_TERMS_OF_SERVICE, "Terms of service");
OL_TEXT(IDS_AGREEMENT_INTRO, "Please read this text. To go on, you need to accept it.");

} // namespace ol::L10nGlobal
