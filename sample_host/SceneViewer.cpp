// Does nothing and returns 0, as main may without a return statement.
int main() {}
