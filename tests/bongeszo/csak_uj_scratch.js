// scratch: only the update and offline tests, on the old page
require('/work/main/tests/bongeszo/hibak_teszt');
require('/work/main/tests/bongeszo/offline_teszt');
