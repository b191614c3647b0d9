<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConfirmationBox</name>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>Revisar la mano</translation>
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
        <translation>Marcador de la partida</translation>
    </message>
</context>
<context>
    <name>HandReviewWindow</name>
    <message>
        <source>Rever a mão %1</source>
        <translation>Revisar la mano %1</translation>
    </message>
    <message>
        <source>Rever a mão</source>
        <translation>Revisar la mano</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Passo da mão</source>
        <translation>Paso de la mano</translation>
    </message>
    <message>
        <source>Avaliação das jogadas</source>
        <translation>Evaluación de las jugadas</translation>
    </message>
    <message>
        <source>Passo %1 de %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>as pedras estão dadas</source>
        <translation>las fichas están repartidas</translation>
    </message>
    <message>
        <source>%1 abre com %2</source>
        <translation>%1 sale con %2</translation>
    </message>
    <message>
        <source>%1 joga %2 na ponta B</source>
        <translation>%1 juega %2 en la punta B</translation>
    </message>
    <message>
        <source>%1 joga %2 na ponta A</source>
        <translation>%1 juega %2 en la punta A</translation>
    </message>
    <message>
        <source>%1 passa a vez</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>fim da mão: %1</source>
        <translation>fin de la mano: %1</translation>
    </message>
    <message>
        <source>fim da mão</source>
        <translation>fin de la mano</translation>
    </message>
    <message>
        <source>passar a vez</source>
        <translation>pasar</translation>
    </message>
    <message>
        <source>%1 na ponta B</source>
        <translation>%1 en la punta B</translation>
    </message>
    <message>
        <source>%1 na ponta A</source>
        <translation>%1 en la punta A</translation>
    </message>
    <message>
        <source>Sua jogada: %1</source>
        <translation>Tu jugada: %1</translation>
    </message>
    <message>
        <source>não havia escolha</source>
        <translation>no había otra opción</translation>
    </message>
    <message>
        <source>a avaliar…</source>
        <translation>evaluando…</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <comment>the locale the figures are written in</comment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>Difícil: %1</source>
        <translation>Difícil: %1</translation>
    </message>
    <message>
        <source>custo %1 pontos</source>
        <translation>cuesta %1 puntos</translation>
    </message>
    <message>
        <source>Esta mão não pode ser revista.</source>
        <translation>Esta mano no se puede revisar.</translation>
    </message>
    <message>
        <source>A avaliar as jogadas…</source>
        <translation>Evaluando las jugadas…</translation>
    </message>
    <message>
        <source>Boa jogada</source>
        <translation>Buena jugada</translation>
    </message>
    <message>
        <source>Imprecisa</source>
        <translation>Imprecisa</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sem decisões a avaliar</source>
        <translation>No hay decisiones que evaluar</translation>
    </message>
    <message>
        <source>Precisão %1 %</source>
        <translation>Precisión %1 %</translation>
    </message>
    <message>
        <source>%1 erro</source>
        <translation>%1 error</translation>
    </message>
    <message>
        <source>%1 erros</source>
        <translation>%1 errores</translation>
    </message>
    <message>
        <source>%1 imprecisão</source>
        <translation>%1 imprecisión</translation>
    </message>
    <message>
        <source>%1 imprecisões</source>
        <translation>%1 imprecisiones</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lajota — Ajuda</source>
        <translation>Lajota — Ayuda</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HintAdvisor</name>
    <message>
        <source>passar a vez</source>
        <translation>pasar</translation>
    </message>
    <message>
        <source>%1 na ponta B</source>
        <translation>%1 en la punta B</translation>
    </message>
    <message>
        <source>%1 na ponta A</source>
        <translation>%1 en la punta A</translation>
    </message>
    <message>
        <source>Dica: %1 (%2 de ganhar a mão)</source>
        <translation>Pista: %1 (%2 de ganar la mano)</translation>
    </message>
    <message>
        <source>Dica: não há outra jogada</source>
        <translation>Pista: no hay otra jugada</translation>
    </message>
    <message>
        <source>Outras: %1</source>
        <translation>Otras: %1</translation>
    </message>
</context>
<context>
    <name>KeyboardInput</name>
    <message>
        <source>Passar a vez (P)</source>
        <translation>Pasar (P)</translation>
    </message>
    <message>
        <source>Minimizar (Ctrl+M)</source>
        <translation>Minimizar (Ctrl+M)</translation>
    </message>
    <message>
        <source>Trocar o modo da tela (F11)</source>
        <translation>Cambiar el modo de la pantalla (F11)</translation>
    </message>
    <message>
        <source>Fechar (Ctrl+Q)</source>
        <translation>Cerrar (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Monte: fileira %1, pedra %2</source>
        <translation>Pozo: fila %1, ficha %2</translation>
    </message>
    <message>
        <source>%1 na ponta %2 (%3)</source>
        <translation>%1 en la punta %2 (%3)</translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Pedra virada do monte; Enter a tira</source>
        <translation>Ficha boca abajo del pozo; Enter la roba</translation>
    </message>
    <message>
        <source>Pedra %1 de %2 da sua mão</source>
        <translation>Ficha %1 de %2 de tu mano</translation>
    </message>
    <message>
        <source>Nenhuma pedra serve; Enter ou P passa a vez</source>
        <translation>Ninguna ficha sirve; Enter o P para pasar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Passar a vez</source>
        <translation>Pasar</translation>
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
        <translation>Dominó simple</translation>
    </message>
    <message>
        <source>Batida Carroção</source>
        <translation>Dominó con doble</translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation>Capicúa</translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation>Capicúa con doble</translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation>Tranque</translation>
    </message>
    <message>
        <source>Jogo fechado: empate</source>
        <translation>Tranque: empate</translation>
    </message>
    <message>
        <source>Placar da partida</source>
        <translation>Marcador de la partida</translation>
    </message>
    <message>
        <source>Mão</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Quem</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Como</source>
        <translation>Cómo</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Nenhuma mão terminou nesta partida.</source>
        <translation>Ninguna mano ha terminado en esta partida.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rever a mão</source>
        <translation>Revisar la mano</translation>
    </message>
</context>
<context>
    <name>MenuLine</name>
    <message>
        <source>Novo Jogo</source>
        <translation>Nuevo juego</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Placar</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Dica</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation>Lajota - Nuevo juego</translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Tipo de jogo:</source>
        <translation>Tipo de juego:</translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation>Sentido de juego:</translation>
    </message>
    <message>
        <source>Modificar regras</source>
        <translation>Cambiar reglas</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Jogar</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Continuar a partida</source>
        <translation>Continuar la partida</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Batida Carroção</source>
        <translation>Dominó con doble</translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation>Capicúa</translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation>Capicúa con doble</translation>
    </message>
    <message>
        <source>Batida Simples</source>
        <translation>Dominó simple</translation>
    </message>
    <message>
        <source>Houve empate na contegem de pontos</source>
        <translation>Hubo empate en la cuenta de puntos</translation>
    </message>
    <message>
        <source>A dupla &apos;%1&apos; ganhou esta mão na contagem de pontos

A dupla ganhará %2 pontos</source>
        <translation>La pareja &apos;%1&apos; ganó esta mano en la cuenta de puntos

La pareja ganará %2 puntos</translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar %2 pontos</source>
        <translation>%1 ganó esta mano en la cuenta de puntos

Va a ganar %2 puntos</translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar 1(um) ponto</source>
        <translation>%1 ganó esta mano en la cuenta de puntos

Va a ganar 1 (un) punto</translation>
    </message>
    <message>
        <source>%1 bateu.  (%2)

A dupla &apos;%3&apos;  vai ganhar %4 pts</source>
        <translation>%1 dominó.  (%2)

La pareja &apos;%3&apos;  va a ganar %4 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

%2   |   vai ganhar %3 pts</source>
        <translation>%1 dominó.

%2   |   va a ganar %3 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

A dupla &apos;%2&apos;  vai ganhar %3 pts</source>
        <translation>%1 dominó.

La pareja &apos;%2&apos;  va a ganar %3 pts</translation>
    </message>
    <message>
        <source>%1 bateu.

Vai ganhar %2 pts</source>
        <translation>%1 dominó.

Va a ganar %2 pts</translation>
    </message>
    <message>
        <source>%1 passou!</source>
        <translation>¡%1 pasó!</translation>
    </message>
    <message>
        <source>Clique em &apos;Passar a vez&apos;</source>
        <translation>Haz clic en &apos;Pasar&apos;</translation>
    </message>
    <message>
        <source>Você deve jogar o %1:%2</source>
        <translation>Debes jugar el %1:%2</translation>
    </message>
    <message>
        <source>Jogada inválida</source>
        <translation>Jugada no válida</translation>
    </message>
    <message>
        <source>Clique na pedra que quer jogar e arraste para a área verde, e então solte</source>
        <translation>Haz clic en la ficha que quieres jugar, arrástrala al área verde y suéltala</translation>
    </message>
    <message>
        <source>Sua vez</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>%1 pegou %2 buchas

Será feita uma nova distribuição</source>
        <translation>%1 robó %2 dobles

Se repartirán las fichas de nuevo</translation>
    </message>
    <message>
        <source>Você só pode fechar o jogo no natural</source>
        <translation>Solo puedes trancar el juego de forma natural</translation>
    </message>
    <message>
        <source>Escolha as suas peças</source>
        <translation>Elige tus fichas</translation>
    </message>
    <message>
        <source>Escolha a sua %1ª peça</source>
        <translation>Elige tu %1.ª ficha</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Vitória de %1 com %2 pts</source>
        <translation>Victoria de %1 con %2 pts</translation>
    </message>
    <message>
        <source>O vencedor foi %1 com %2 pts</source>
        <translation>El ganador fue %1 con %2 pts</translation>
    </message>
</context>
<context>
    <name>PairMarks</name>
    <message>
        <source>Dupla: %1 pts</source>
        <translation>Pareja: %1 pts</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation>Lajota - Nuevo juego</translation>
    </message>
    <message>
        <source>Fim de jogo</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>Dominó de mesa brasileiro</source>
        <translation>Dominó de mesa brasileño</translation>
    </message>
    <message>
        <source>dominó de mesa</source>
        <translation>dominó de mesa</translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Peças: </source>
        <translation>Fichas: </translation>
    </message>
    <message>
        <source>Marfim</source>
        <translation>Marfil</translation>
    </message>
    <message>
        <source>Coloridas</source>
        <translation>Coloridas</translation>
    </message>
    <message>
        <source>Nomes dos jogadores </source>
        <translation>Nombres de los jugadores </translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation>Tu nombre:</translation>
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
        <translation>Velocidad de la animación</translation>
    </message>
    <message>
        <source>Mais lento</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Mais rápido</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Tocar som</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Destacar peças que servem</source>
        <translation>Resaltar las fichas que sirven</translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation>Juego rápido</translation>
    </message>
    <message>
        <source>Marcar a última peça</source>
        <translation>Marcar la última ficha</translation>
    </message>
    <message>
        <source>Passar automaticamente</source>
        <translation>Pasar automáticamente</translation>
    </message>
    <message>
        <source>Computador</source>
        <translation>Computadora</translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Permitir desfazer</source>
        <translation>Permitir deshacer</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Não foi possível continuar a partida gravada.</source>
        <translation>No se pudo continuar la partida guardada.</translation>
    </message>
</context>
<context>
    <name>RuleSummary</name>
    <message>
        <source>Duplas</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Sentido Anti-horário</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation>Cada punto de las fichas que les quedan a los contrarios vale un punto para quien dominó</translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla &apos;e&apos; carroção vale 4 pontos.</source>
        <translation>El dominó simple vale 1 punto, la capicúa o el dominó con doble valen 2 puntos, la capicúa con doble vale 4 puntos.</translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer %1 pontos</source>
        <translation>Gana el juego quien primero haga %1 puntos</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation>En la primera ronda saldrá quien tenga el 6:6, después saldrá el ganador de la ronda anterior</translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation>Siempre saldrá quien tenga el 6:6</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation>En la primera ronda saldrá quien tenga el 6:6, después la salida irá rotando</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation>Permitir trancar el juego solo de forma natural</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo</source>
        <translation>Permitir trancar el juego</translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Definição das Regras</source>
        <translation>Definición de las reglas</translation>
    </message>
    <message>
        <source>Tipo de jogo</source>
        <translation>Tipo de juego</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>Duplas</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation>Sentido de juego:</translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Anti-horário</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Escolha a regra desejada:</source>
        <translation>Elige la regla que quieras:</translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto</source>
        <translation>El dominó simple vale 1 punto</translation>
    </message>
    <message>
        <source>Batida dupla ou carroção vale 2 pontos</source>
        <translation>La capicúa o el dominó con doble valen 2 puntos</translation>
    </message>
    <message>
        <source>Batida dupla &quot;e&quot; carroção vale 4 pontos</source>
        <translation>La capicúa con doble vale 4 puntos</translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer</source>
        <translation>Gana quien primero haga</translation>
    </message>
    <message>
        <source>pontos</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation>Cada punto de las fichas que les quedan a los contrarios vale un punto para quien dominó</translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation>En la primera ronda saldrá quien tenga el 6:6, después saldrá el ganador de la ronda anterior</translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation>Siempre saldrá quien tenga el 6:6</translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation>En la primera ronda saldrá quien tenga el 6:6, después la salida irá rotando</translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation>Permitir trancar el juego solo de forma natural</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>Não é possível gravar as configurações. O jogo continua, mas o que for mudado nelas não será guardado para a próxima vez.</source>
        <translation>No es posible guardar la configuración. El juego sigue, pero lo que cambies en ella no se guardará para la próxima vez.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Estatísticas</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>última partida</source>
        <translation>última partida</translation>
    </message>
    <message>
        <source>últimas %1 partidas</source>
        <translation>últimas %1 partidas</translation>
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
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Pontos por batida</source>
        <translation>Puntos por dominó</translation>
    </message>
    <message>
        <source>Contagem de pintas</source>
        <translation>Cuenta de puntos</translation>
    </message>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Carroção</source>
        <translation>Con doble</translation>
    </message>
    <message>
        <source>Lá e lô</source>
        <translation>Capicúa</translation>
    </message>
    <message>
        <source>Cruzada</source>
        <translation>Capicúa con doble</translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation>Tranque</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>As estatísticas não estão disponíveis.</source>
        <translation>Las estadísticas no están disponibles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zerar estatísticas</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Jogador</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Partidas jogadas</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Partidas ganhas</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Mãos ganhas</source>
        <translation>Manos ganadas</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Vitórias seguidas</source>
        <translation>Victorias seguidas</translation>
    </message>
    <message>
        <source>Sequência atual</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Melhor sequência</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Pontos marcados</source>
        <translation>Puntos ganados</translation>
    </message>
    <message>
        <source>Pontos sofridos</source>
        <translation>Puntos recibidos</translation>
    </message>
    <message>
        <source>Zerar as estatísticas de %1?

As partidas e as mãos deste nome serão apagadas; as dos outros nomes ficam como estão.</source>
        <translation>¿Borrar las estadísticas de %1?

Se borrarán las partidas y las manos de este nombre; las de los otros nombres quedan como están.</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Dicas usadas</source>
        <translation>Pistas usadas</translation>
    </message>
    <message>
        <source>Dicas por partida</source>
        <translation>Pistas por partida</translation>
    </message>
    <message>
        <source>Partidas com ajuda</source>
        <translation>Partidas con ayuda</translation>
    </message>
    <message>
        <source>Avaliação</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Precisão média</source>
        <translation>Precisión media</translation>
    </message>
    <message>
        <source>Partidas avaliadas</source>
        <translation>Partidas evaluadas</translation>
    </message>
    <message>
        <source>Precisão</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Nenhuma partida avaliada ainda</source>
        <translation>Todavía no hay partidas evaluadas</translation>
    </message>
</context>
<context>
    <name>StoreTexts</name>
    <message>
        <source>Não foi possível ler as estatísticas. Um arquivo novo foi criado.</source>
        <translation>No se pudieron leer las estadísticas. Se creó un archivo nuevo.</translation>
    </message>
    <message>
        <source>Não é possível gravar as estatísticas nem a partida nesta pasta. O jogo continua sem gravar.</source>
        <translation>No es posible guardar las estadísticas ni la partida en esta carpeta. El juego sigue sin guardar.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo das estatísticas agora. Ele fica como está, e o jogo continua sem gravar.</source>
        <translation>No se pudo abrir el archivo de las estadísticas ahora. Queda como está, y el juego sigue sin guardar.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as estatísticas ou a partida. O jogo continua.</source>
        <translation>No se pudieron guardar las estadísticas ni la partida. El juego sigue.</translation>
    </message>
    <message>
        <source>O Lajota já está aberto.</source>
        <translation>Lajota ya está abierto.</translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>nenhuma pedra</source>
        <translation>ninguna ficha</translation>
    </message>
    <message>
        <source>1 pedra</source>
        <translation>1 ficha</translation>
    </message>
    <message>
        <source>%1 pedras</source>
        <translation>%1 fichas</translation>
    </message>
    <message>
        <source>Pedra %1 de %2 na mesa</source>
        <translation>Ficha %1 de %2 en la mesa</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Mensagem: %1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <source>Pontas: mesa vazia</source>
        <translation>Puntas: mesa vacía</translation>
    </message>
    <message>
        <source>Pontas: %1 e %2</source>
        <translation>Puntas: %1 y %2</translation>
    </message>
    <message>
        <source>Mesa: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>Vez de %1</source>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Trocar o modo da tela</source>
        <translation>Cambiar el modo de la pantalla</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Placar de %1: %2</source>
        <translation>Puntos de %1: %2</translation>
    </message>
</context>
<context>
    <name>TakeBack</name>
    <message>
        <source>Nada a desfazer</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Jogada desfeita</source>
        <translation>Jugada deshecha</translation>
    </message>
</context>
<context>
    <name>TileNames</name>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>um</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>dois</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>três</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>quatro</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>cinco</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>seis</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>bucha de %1</source>
        <translation>doble %1</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>WinRateChart</name>
    <message>
        <source>Nenhuma partida concluída ainda</source>
        <translation>Todavía no hay partidas terminadas</translation>
    </message>
</context>
</TS>
