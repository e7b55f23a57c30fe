// zintra: the game in a window. The frame loop, the window and the first screen come together in
// the app shell; this file only reads the command line.
int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
