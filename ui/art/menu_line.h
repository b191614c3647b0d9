#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace lajota::art {

// The commands of the menu line, left to right.
enum class MenuCommand { NewGame, Options, Help, Statistics, ScoreSheet };

// A command of the menu line: what it reads and the key that gives it.
struct MenuEntry {
    MenuCommand command;
    const char* caption;  // the Portuguese source of its translation
    Qt::Key key;          // pressed without modifiers
    const char* keyName;  // as its tooltip tells it
};

// The menu line as it reads. A command added here gets its place on the line,
// the recess behind it, its tooltip and its key.
inline constexpr MenuEntry kMenuEntries[] = {
    {MenuCommand::NewGame, QT_TRANSLATE_NOOP("MenuLine", "Novo Jogo"), Qt::Key_F2, "F2"},
    {MenuCommand::Options, QT_TRANSLATE_NOOP("MenuLine", "Opções"), Qt::Key_F3, "F3"},
    {MenuCommand::Help, QT_TRANSLATE_NOOP("MenuLine", "Ajuda"), Qt::Key_F1, "F1"},
    {MenuCommand::Statistics, QT_TRANSLATE_NOOP("MenuLine", "Estatísticas"), Qt::Key_F4, "F4"},
    {MenuCommand::ScoreSheet, QT_TRANSLATE_NOOP("MenuLine", "Placar"), Qt::Key_F5, "F5"},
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
// The commands in their places: from the line's left edge, each hot area as
// wide as its caption and the space after it, so that every bar is followed
// by the same gap. Laid out again when the language changes the captions.
const std::vector<MenuPlace>& menuLine();
// The place of one command.
QRectF menuArea(MenuCommand command);
// The recess painted behind the line, in the background's pixels (15 twips
// each): from a little left of the first command to a little past the last.
QRectF menuRecess();

}  // namespace lajota::art
