#include "ui/freed_memory.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    lajota::setUpMalloc();
    return lajota::runProgram(argc, argv);
}
