int second_cpp() { return 2; }
