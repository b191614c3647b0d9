#pragma once

#include <string>
#include <string_view>

#include "engine/notice.h"

namespace lajota {

// The message line's texts, one function each.
std::string passedText(std::string_view name);  // "Ana passou!"
std::string clickPassText();
std::string mustPlayText(const Tile& tile);  // "Você deve jogar o 6:6"
std::string invalidMoveText();
std::string dragHintText();
std::string yourTurnText();
// The text of a notice of the message line (empty for Clear).
std::string noticeText(const Notice& notice);

// The boxes' texts.
std::string redealText(std::string_view name, int doubles);
std::string closeOnlyNaturalText();
// The text of a message box's notice.
std::string boxText(const BoxNotice& box);

// The deal's caption after the human's `picks` picks ("Escolha a sua 2ª peça").
std::string pickingCaption(int picks);

}  // namespace lajota
