<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ConfirmationBox</name>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EndOfMatchWindow</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rever a mão</source>
        <translation>Review hand</translation>
    </message>
</context>
<context>
    <name>GameMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Placar da partida</source>
        <translation>Score sheet</translation>
    </message>
</context>
<context>
    <name>HandReviewWindow</name>
    <message>
        <source>Rever a mão %1</source>
        <translation>Review hand %1</translation>
    </message>
    <message>
        <source>Rever a mão</source>
        <translation>Review hand</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Passo da mão</source>
        <translation>Step of the hand</translation>
    </message>
    <message>
        <source>Avaliação das jogadas</source>
        <translation>Rating of the moves</translation>
    </message>
    <message>
        <source>Passo %1 de %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>as pedras estão dadas</source>
        <translation>the tiles are dealt</translation>
    </message>
    <message>
        <source>%1 abre com %2</source>
        <translation>%1 opens with %2</translation>
    </message>
    <message>
        <source>%1 joga %2 na ponta B</source>
        <translation>%1 plays %2 on end B</translation>
    </message>
    <message>
        <source>%1 joga %2 na ponta A</source>
        <translation>%1 plays %2 on end A</translation>
    </message>
    <message>
        <source>%1 passa a vez</source>
        <translation>%1 passes</translation>
    </message>
    <message>
        <source>fim da mão: %1</source>
        <translation>end of the hand: %1</translation>
    </message>
    <message>
        <source>fim da mão</source>
        <translation>end of the hand</translation>
    </message>
    <message>
        <source>passar a vez</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>%1 na ponta B</source>
        <translation>%1 on end B</translation>
    </message>
    <message>
        <source>%1 na ponta A</source>
        <translation>%1 on end A</translation>
    </message>
    <message>
        <source>Sua jogada: %1</source>
        <translation>Your move: %1</translation>
    </message>
    <message>
        <source>não havia escolha</source>
        <translation>there was no choice</translation>
    </message>
    <message>
        <source>a avaliar…</source>
        <translation>rating…</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <comment>the locale the figures are written in</comment>
        <translation>en_US</translation>
    </message>
    <message>
        <source>Difícil: %1</source>
        <translation>Hard: %1</translation>
    </message>
    <message>
        <source>custo %1 pontos</source>
        <translation>cost %1 points</translation>
    </message>
    <message>
        <source>Esta mão não pode ser revista.</source>
        <translation>This hand cannot be reviewed.</translation>
    </message>
    <message>
        <source>A avaliar as jogadas…</source>
        <translation>Rating the moves…</translation>
    </message>
    <message>
        <source>Boa jogada</source>
        <translation>Good move</translation>
    </message>
    <message>
        <source>Imprecisa</source>
        <translation>Inaccurate</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>Sem decisões a avaliar</source>
        <translation>No decisions to rate</translation>
    </message>
    <message>
        <source>Precisão %1 %</source>
        <translation>Accuracy %1%</translation>
    </message>
    <message>
        <source>%1 erro</source>
        <translation>%1 mistake</translation>
    </message>
    <message>
        <source>%1 erros</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>%1 imprecisão</source>
        <translation>%1 inaccuracy</translation>
    </message>
    <message>
        <source>%1 imprecisões</source>
        <translation>%1 inaccuracies</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lajota — Ajuda</source>
        <translation>Lajota — Help</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HintAdvisor</name>
    <message>
        <source>passar a vez</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>%1 na ponta B</source>
        <translation>%1 on end B</translation>
    </message>
    <message>
        <source>%1 na ponta A</source>
        <translation>%1 on end A</translation>
    </message>
    <message>
        <source>Dica: %1 (%2 de ganhar a mão)</source>
        <translation>Hint: %1 (%2 to win the hand)</translation>
    </message>
    <message>
        <source>Dica: não há outra jogada</source>
        <translation>Hint: there is no other move</translation>
    </message>
    <message>
        <source>Outras: %1</source>
        <translation>Others: %1</translation>
    </message>
</context>
<context>
    <name>KeyboardInput</name>
    <message>
        <source>Passar a vez (P)</source>
        <translation>Pass (P)</translation>
    </message>
    <message>
        <source>Minimizar (Ctrl+M)</source>
        <translation>Minimise (Ctrl+M)</translation>
    </message>
    <message>
        <source>Trocar o modo da tela (F11)</source>
        <translation>Switch the display mode (F11)</translation>
    </message>
    <message>
        <source>Fechar (Ctrl+Q)</source>
        <translation>Close (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Monte: fileira %1, pedra %2</source>
        <translation>Boneyard: row %1, tile %2</translation>
    </message>
    <message>
        <source>%1 na ponta %2 (%3)</source>
        <translation>%1 on end %2 (%3)</translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Pedra virada do monte; Enter a tira</source>
        <translation>Face-down tile of the boneyard; Enter draws it</translation>
    </message>
    <message>
        <source>Pedra %1 de %2 da sua mão</source>
        <translation>Tile %1 of %2 in your hand</translation>
    </message>
    <message>
        <source>Nenhuma pedra serve; Enter ou P passa a vez</source>
        <translation>No tile fits; Enter or P passes</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Passar a vez</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
</context>
<context>
    <name>MatchScoreSheet</name>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Batida Simples</source>
        <translation>Plain Domino</translation>
    </message>
    <message>
        <source>Batida Carroção</source>
        <translation>Double Domino</translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation>Two-Way Domino</translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation>Cross Domino</translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation>Blocked game</translation>
    </message>
    <message>
        <source>Jogo fechado: empate</source>
        <translation>Blocked game: tie</translation>
    </message>
    <message>
        <source>Placar da partida</source>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Mão</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Quem</source>
        <translation>Who</translation>
    </message>
    <message>
        <source>Como</source>
        <translation>How</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Nenhuma mão terminou nesta partida.</source>
        <translation>No hand has ended in this match.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rever a mão</source>
        <translation>Review hand</translation>
    </message>
</context>
<context>
    <name>MenuLine</name>
    <message>
        <source>Novo Jogo</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Placar</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Dica</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation>Lajota - New game</translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Tipo de jogo:</source>
        <translation>Game type:</translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation>Direction of play:</translation>
    </message>
    <message>
        <source>Modificar regras</source>
        <translation>Change rules</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Jogar</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Continuar a partida</source>
        <translation>Resume the match</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Batida Carroção</source>
        <translation>Double Domino</translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation>Two-Way Domino</translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation>Cross Domino</translation>
    </message>
    <message>
        <source>Batida Simples</source>
        <translation>Plain Domino</translation>
    </message>
    <message>
        <source>Houve empate na contegem de pontos</source>
        <translation>The pip count ended in a tie</translation>
    </message>
    <message>
        <source>A dupla &apos;%1&apos; ganhou esta mão na contagem de pontos

A dupla ganhará %2 pontos</source>
        <translation>The pair &apos;%1&apos; won this hand on the pip count

The pair will score %2 points</translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar %2 pontos</source>
        <translation>%1 won this hand on the pip count

Scores %2 points</translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar 1(um) ponto</source>
        <translation>%1 won this hand on the pip count

Scores 1 (one) point</translation>
    </message>
    <message>
        <source>%1 bateu.  (%2)

A dupla &apos;%3&apos;  vai ganhar %4 pts</source>
        <translation>%1 went out.  (%2)

The pair &apos;%3&apos;  scores %4 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

%2   |   vai ganhar %3 pts</source>
        <translation>%1 went out.

%2   |   scores %3 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

A dupla &apos;%2&apos;  vai ganhar %3 pts</source>
        <translation>%1 went out.

The pair &apos;%2&apos;  scores %3 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

Vai ganhar %2 pts</source>
        <translation>%1 went out.

Scores %2 pts</translation>
    </message>
    <message>
        <source>%1 passou!</source>
        <translation>%1 passed!</translation>
    </message>
    <message>
        <source>Clique em &apos;Passar a vez&apos;</source>
        <translation>Click &apos;Pass&apos;</translation>
    </message>
    <message>
        <source>Você deve jogar o %1:%2</source>
        <translation>You must play the %1:%2</translation>
    </message>
    <message>
        <source>Jogada inválida</source>
        <translation>Invalid move</translation>
    </message>
    <message>
        <source>Clique na pedra que quer jogar e arraste para a área verde, e então solte</source>
        <translation>Click the tile you want to play, drag it to the green area, then let go</translation>
    </message>
    <message>
        <source>Sua vez</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>%1 pegou %2 buchas

Será feita uma nova distribuição</source>
        <translation>%1 drew %2 doubles

The tiles will be dealt again</translation>
    </message>
    <message>
        <source>Você só pode fechar o jogo no natural</source>
        <translation>You may only block the game naturally</translation>
    </message>
    <message>
        <source>Escolha as suas peças</source>
        <translation>Choose your tiles</translation>
    </message>
    <message>
        <source>Escolha a sua %1ª peça</source>
        <translation>Choose your tile number %1</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Vitória de %1 com %2 pts</source>
        <translation>%1 win with %2 pts</translation>
    </message>
    <message>
        <source>O vencedor foi %1 com %2 pts</source>
        <translation>The winner is %1 with %2 pts</translation>
    </message>
</context>
<context>
    <name>PairMarks</name>
    <message>
        <source>Dupla: %1 pts</source>
        <translation>Pair: %1 pts</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation>Lajota - New game</translation>
    </message>
    <message>
        <source>Fim de jogo</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Dominó de mesa brasileiro</source>
        <translation>Brazilian table dominoes</translation>
    </message>
    <message>
        <source>dominó de mesa</source>
        <translation>table dominoes</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Peças: </source>
        <translation>Tiles: </translation>
    </message>
    <message>
        <source>Marfim</source>
        <translation>Ivory</translation>
    </message>
    <message>
        <source>Coloridas</source>
        <translation>Coloured</translation>
    </message>
    <message>
        <source>Nomes dos jogadores </source>
        <translation>Player names </translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>CPU 1:</source>
        <translation>CPU 1:</translation>
    </message>
    <message>
        <source>CPU 2:</source>
        <translation>CPU 2:</translation>
    </message>
    <message>
        <source>CPU 3:</source>
        <translation>CPU 3:</translation>
    </message>
    <message>
        <source>Velocidade da Animação</source>
        <translation>Animation Speed</translation>
    </message>
    <message>
        <source>Mais lento</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Mais rápido</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Tocar som</source>
        <translation>Play sounds</translation>
    </message>
    <message>
        <source>Destacar peças que servem</source>
        <translation>Highlight the tiles that fit</translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation>Fast play</translation>
    </message>
    <message>
        <source>Marcar a última peça</source>
        <translation>Mark the last tile</translation>
    </message>
    <message>
        <source>Passar automaticamente</source>
        <translation>Pass automatically</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Permitir desfazer</source>
        <translation>Allow undo</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Não foi possível continuar a partida gravada.</source>
        <translation>The saved match could not be resumed.</translation>
    </message>
</context>
<context>
    <name>RuleSummary</name>
    <message>
        <source>Duplas</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Sentido Anti-horário</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation>Each pip on the opponents&apos; remaining tiles is worth one point to the pair or player who went out</translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla &apos;e&apos; carroção vale 4 pontos.</source>
        <translation>A plain domino is worth 1 point, a two-way or double domino 2 points, a two-way &apos;and&apos; double domino 4 points.</translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer %1 pontos</source>
        <translation>The first to score %1 points wins the game</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation>In the first round the holder of the 6:6 starts, then the winner of the previous round starts</translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation>The holder of the 6:6 always starts</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation>In the first round the holder of the 6:6 starts, then the players take turns</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation>Allow blocking the game only naturally</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo</source>
        <translation>Allow blocking the game</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Definição das Regras</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Tipo de jogo</source>
        <translation>Game type</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Duplas</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation>Direction of play:</translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Anti-horário</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Escolha a regra desejada:</source>
        <translation>Choose the rule you want:</translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto</source>
        <translation>A plain domino is worth 1 point</translation>
    </message>
    <message>
        <source>Batida dupla ou carroção vale 2 pontos</source>
        <translation>A two-way or double domino is worth 2 points</translation>
    </message>
    <message>
        <source>Batida dupla &quot;e&quot; carroção vale 4 pontos</source>
        <translation>A two-way &quot;and&quot; double domino is worth 4 points</translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer</source>
        <translation>The game is played to</translation>
    </message>
    <message>
        <source>pontos</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation>Each pip on the opponents&apos; remaining tiles is worth one point to the pair or player who went out</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation>In the first round the holder of the 6:6 starts, then the winner of the previous round starts</translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation>The holder of the 6:6 always starts</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation>In the first round the holder of the 6:6 starts, then the players take turns</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation>Allow blocking the game only naturally</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>Não é possível gravar as configurações. O jogo continua, mas o que for mudado nelas não será guardado para a próxima vez.</source>
        <translation>The settings cannot be saved. The game goes on, but whatever is changed in them will not be kept for next time.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Estatísticas</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>última partida</source>
        <translation>last match</translation>
    </message>
    <message>
        <source>últimas %1 partidas</source>
        <translation>last %1 matches</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Duplas</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Pontos por batida</source>
        <translation>Points by going out</translation>
    </message>
    <message>
        <source>Contagem de pintas</source>
        <translation>Pip count</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Plain</translation>
    </message>
    <message>
        <source>Carroção</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Lá e lô</source>
        <translation>Two-way</translation>
    </message>
    <message>
        <source>Cruzada</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation>Blocked game</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>As estatísticas não estão disponíveis.</source>
        <translation>The statistics are not available.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zerar estatísticas</source>
        <translation>Reset statistics</translation>
    </message>
    <message>
        <source>Jogador</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Partidas jogadas</source>
        <translation>Matches played</translation>
    </message>
    <message>
        <source>Partidas ganhas</source>
        <translation>Matches won</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>Mãos ganhas</source>
        <translation>Hands won</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Vitórias seguidas</source>
        <translation>Winning streaks</translation>
    </message>
    <message>
        <source>Sequência atual</source>
        <translation>Current streak</translation>
    </message>
    <message>
        <source>Melhor sequência</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Pontos marcados</source>
        <translation>Points scored</translation>
    </message>
    <message>
        <source>Pontos sofridos</source>
        <translation>Points conceded</translation>
    </message>
    <message>
        <source>Zerar as estatísticas de %1?

As partidas e as mãos deste nome serão apagadas; as dos outros nomes ficam como estão.</source>
        <translation>Reset the statistics of %1?

The matches and hands of this name will be deleted; those of the other names stay as they are.</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Dicas usadas</source>
        <translation>Hints used</translation>
    </message>
    <message>
        <source>Dicas por partida</source>
        <translation>Hints per match</translation>
    </message>
    <message>
        <source>Partidas com ajuda</source>
        <translation>Matches with help</translation>
    </message>
    <message>
        <source>Avaliação</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Precisão média</source>
        <translation>Average accuracy</translation>
    </message>
    <message>
        <source>Partidas avaliadas</source>
        <translation>Matches rated</translation>
    </message>
    <message>
        <source>Precisão</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Nenhuma partida avaliada ainda</source>
        <translation>No match rated yet</translation>
    </message>
</context>
<context>
    <name>StoreTexts</name>
    <message>
        <source>Não foi possível ler as estatísticas. Um arquivo novo foi criado.</source>
        <translation>The statistics could not be read. A new file was created.</translation>
    </message>
    <message>
        <source>Não é possível gravar as estatísticas nem a partida nesta pasta. O jogo continua sem gravar.</source>
        <translation>Neither the statistics nor the match can be saved in this folder. The game goes on without saving.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo das estatísticas agora. Ele fica como está, e o jogo continua sem gravar.</source>
        <translation>The statistics file could not be opened now. It is left as it is, and the game goes on without saving.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as estatísticas ou a partida. O jogo continua.</source>
        <translation>The statistics or the match could not be saved. The game goes on.</translation>
    </message>
    <message>
        <source>O Lajota já está aberto.</source>
        <translation>Lajota is already open.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>nenhuma pedra</source>
        <translation>no tiles</translation>
    </message>
    <message>
        <source>1 pedra</source>
        <translation>1 tile</translation>
    </message>
    <message>
        <source>%1 pedras</source>
        <translation>%1 tiles</translation>
    </message>
    <message>
        <source>Pedra %1 de %2 na mesa</source>
        <translation>Tile %1 of %2 on the table</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Mensagem: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>Pontas: mesa vazia</source>
        <translation>Ends: empty table</translation>
    </message>
    <message>
        <source>Pontas: %1 e %2</source>
        <translation>Ends: %1 and %2</translation>
    </message>
    <message>
        <source>Mesa: %1</source>
        <translation>Table: %1</translation>
    </message>
    <message>
        <source>Vez de %1</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Trocar o modo da tela</source>
        <translation>Switch the display mode</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Placar de %1: %2</source>
        <translation>Score of %1: %2</translation>
    </message>
</context>
<context>
    <name>TakeBack</name>
    <message>
        <source>Nada a desfazer</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Jogada desfeita</source>
        <translation>Move undone</translation>
    </message>
</context>
<context>
    <name>TileNames</name>
    <message>
        <source>zero</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>um</source>
        <translation>one</translation>
    </message>
    <message>
        <source>dois</source>
        <translation>two</translation>
    </message>
    <message>
        <source>três</source>
        <translation>three</translation>
    </message>
    <message>
        <source>quatro</source>
        <translation>four</translation>
    </message>
    <message>
        <source>cinco</source>
        <translation>five</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>six</translation>
    </message>
    <message>
        <source>bucha de %1</source>
        <translation>double %1</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>WinRateChart</name>
    <message>
        <source>Nenhuma partida concluída ainda</source>
        <translation>No match finished yet</translation>
    </message>
</context>
</TS>
