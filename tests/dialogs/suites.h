#pragma once

// Each test file runs its Qt Test class through one of these; the result is
// the number of failed test functions.
int runRulesWindowTests(int argc, char** argv);
int runPreferencesWindowTests(int argc, char** argv);
int runEndOfMatchWindowTests(int argc, char** argv);
int runGameMessageBoxTests(int argc, char** argv);
int runSplashWindowTests(int argc, char** argv);
int runDisplaySwitchTests(int argc, char** argv);
int runConfirmationBoxTests(int argc, char** argv);
int runWinRateChartTests(int argc, char** argv);
int runTitleStripDragTests(int argc, char** argv);
int runStatisticsWindowTests(int argc, char** argv);
int runNewGameWindowTests(int argc, char** argv);
int runClosingKeysTests(int argc, char** argv);
int runHelpWindowTests(int argc, char** argv);
int runMatchScoreSheetTests(int argc, char** argv);
