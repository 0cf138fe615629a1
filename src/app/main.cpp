/*
 * Hands the command line to the application and returns its result as the exit status.
 */
#include "app/app.hpp"

int main(int argc, char** argv) { return tw::app::Run(argc, argv); }
