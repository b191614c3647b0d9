#include <QApplication>

#include "tests/dialogs/suites.h"

int main(int argc, char** argv) {
    // The windows are tested without a display unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int failures = 0;
    for (auto* run : {runRulesWindowTests, runPreferencesWindowTests, runEndOfMatchWindowTests,
                      runGameMessageBoxTests, runSplashWindowTests, runDisplaySwitchTests,
                      runConfirmationBoxTests, runWinRateChartTests, runTitleStripDragTests,
                      runStatisticsWindowTests, runNewGameWindowTests, runClosingKeysTests,
                      runHelpWindowTests, runMatchScoreSheetTests}) {
        failures += run(argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
