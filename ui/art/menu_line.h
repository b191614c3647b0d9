#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace lajota::art {

// The commands of the menu line, in reading order.
enum class MenuCommand { NewGame, Options, Help, Statistics, ScoreSheet, Hint };

// A command of the menu line: what it reads and the key that gives it.
struct MenuEntry {
    MenuCommand command;
    const char* caption;  // the Portuguese source of its translation
    Qt::Key key;          // pressed without modifiers
    const char* keyName;  // as its tooltip tells it
};

// The menu line as it reads. A command added here gets its place on the line,
// the recess behind it, its tooltip, its key and its accessible button.
inline constexpr MenuEntry kMenuEntries[] = {
    {MenuCommand::NewGame, QT_TRANSLATE_NOOP("MenuLine", "Novo Jogo"), Qt::Key_F2, "F2"},
    {MenuCommand::Options, QT_TRANSLATE_NOOP("MenuLine", "Opções"), Qt::Key_F3, "F3"},
    {MenuCommand::Help, QT_TRANSLATE_NOOP("MenuLine", "Ajuda"), Qt::Key_F1, "F1"},
    {MenuCommand::Statistics, QT_TRANSLATE_NOOP("MenuLine", "Estatísticas"), Qt::Key_F4, "F4"},
    {MenuCommand::ScoreSheet, QT_TRANSLATE_NOOP("MenuLine", "Placar"), Qt::Key_F5, "F5"},
    {MenuCommand::Hint, QT_TRANSLATE_NOOP("MenuLine", "Dica"), Qt::Key_H, "H"},
};

// One command in its place: its caption as shown (a bar after every command
// but the last) and its hot area, in twips.
struct MenuPlace {
    MenuCommand command;
    QString caption;
    QRectF area;
};

// The command's caption in the language in force.
QString menuCaption(const MenuEntry& entry);

// The captions' font.
QFont menuFont();
// The commands in their places, in rows that stop short of the top hand: from
// the line's left edge, each hot area as wide as its caption and the space
// after it, so that every bar is followed by the same gap. A row that would
// reach the top hand goes on below, under the first command, and the rows are
// made as even as their number allows. Laid out again when the language
// changes the captions.
const std::vector<MenuPlace>& menuLine();
// Where no row of the line may reach, in twips: a little left of the top
// hand's first tile.
qreal menuLineRightLimit();
// The place of one command.
QRectF menuArea(MenuCommand command);
// The recess painted behind the line, in the background's pixels (15 twips
// each): from a little left of the first command to a little past the end of
// the longest row, and from a little above the first row to below the last.
QRectF menuRecess();

}  // namespace lajota::art
