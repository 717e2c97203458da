inline int second() { return 2; }
