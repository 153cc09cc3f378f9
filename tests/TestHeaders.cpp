// The source of quorva_test_headers: the library only carries the headers
// that every test program reads, compiled once (see CMakeLists.txt).
