#include "ui/program.h"

int main(int argc, char** argv) {
    return lajota::runProgram(argc, argv);
}
