<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>ConfirmationBox</name>
    <message>
        <source>Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndOfMatchWindow</name>
    <message>
        <source>%1 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placar da partida</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Lajota — Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintAdvisor</name>
    <message>
        <source>passar a vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 na ponta B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 na ponta A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dica: %1 (%2 de ganhar a mão)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dica: não há outra jogada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outras: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardInput</name>
    <message>
        <source>Dica (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passar a vez (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizar (Ctrl+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trocar o modo da tela (F11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar (Ctrl+Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte: fileira %1, pedra %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 na ponta %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedra virada do monte; Enter a tira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedra %1 de %2 da sua mão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma pedra serve; Enter ou P passa a vez</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Dica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MatchScoreSheet</name>
    <message>
        <source>%1 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Simples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Carroção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogo fechado: empate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placar da partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Como</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma mão terminou nesta partida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuLine</name>
    <message>
        <source>Novo Jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opções</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGameWindow</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de jogo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modificar regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuar a partida</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Batida Carroção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Lá e Lô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Cruzada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida Simples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Houve empate na contegem de pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dupla &apos;%1&apos; ganhou esta mão na contagem de pontos

A dupla ganhará %2 pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar %2 pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ganhou esta mão na contagem de pontos

Vai ganhar 1(um) ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bateu.  (%2)

A dupla &apos;%3&apos;  vai ganhar %4 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bateu.

%2   |   vai ganhar %3 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bateu.

A dupla &apos;%2&apos;  vai ganhar %3 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bateu.

Vai ganhar %2 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 passou!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique em &apos;Passar a vez&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você deve jogar o %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogada inválida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique na pedra que quer jogar e arraste para a área verde, e então solte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sua vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pegou %2 buchas

Será feita uma nova distribuição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você só pode fechar o jogo no natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha as suas peças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha a sua %1ª peça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitória de %1 com %2 pts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O vencedor foi %1 com %2 pts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairMarks</name>
    <message>
        <source>Dupla: %1 pts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Lajota - Novo jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fim de jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominó de mesa brasileiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dominó de mesa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesWindow</name>
    <message>
        <source>Opções</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peças: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marfim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coloridas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomes dos jogadores </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seu nome:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocidade da Animação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais lento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocar som</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destacar peças que servem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogo rápido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar a última peça</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passar automaticamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fácil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automático</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Não foi possível continuar a partida gravada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleSummary</name>
    <message>
        <source>Duplas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentido Anti-horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida dupla &apos;e&apos; carroção vale 4 pontos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer %1 pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir fechar o jogo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesWindow</name>
    <message>
        <source>Definição das Regras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo de jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentido do jogo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentido horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-horário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha a regra desejada:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida simples vale 1 ponto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida dupla ou carroção vale 2 pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batida dupla &quot;e&quot; carroção vale 4 pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganha o jogo quem primeiro fizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cada pinta nas peças que restaram dos adversários valerá um ponto para a dupla ou jogador que bateu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inicio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois iniciará quem for o vencedor da rodada anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sempre iniciará quem possuir o 6:6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na primeira rodada iniciará quem possuir o 6:6, depois será feito um rodízio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permitir fechar o jogo somente no natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>Não é possível gravar as configurações. O jogo continua, mas o que for mudado nelas não será guardado para a próxima vez.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>última partida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>últimas %1 partidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos por batida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contagem de pintas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carroção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lá e lô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cruzada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogo fechado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt_BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As estatísticas não estão disponíveis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerar estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partidas jogadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partidas ganhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aproveitamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mãos ganhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitórias seguidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequência atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melhor sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos marcados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontos sofridos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerar as estatísticas de %1?

As partidas e as mãos deste nome serão apagadas; as dos outros nomes ficam como estão.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreTexts</name>
    <message>
        <source>Não foi possível ler as estatísticas. Um arquivo novo foi criado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não é possível gravar as estatísticas nem a partida nesta pasta. O jogo continua sem gravar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo das estatísticas agora. Ele fica como está, e o jogo continua sem gravar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar as estatísticas ou a partida. O jogo continua.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Lajota já está aberto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableAccessibility</name>
    <message>
        <source>nenhuma pedra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pedra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pedras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedra %1 de %2 na mesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontas: mesa vazia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontas: %1 e %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesa: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vez de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novo Jogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opções</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estatísticas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passar a vez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trocar o modo da tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placar de %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileNames</name>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>um</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>três</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quatro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cinco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bucha de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WinRateChart</name>
    <message>
        <source>Nenhuma partida concluída ainda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
