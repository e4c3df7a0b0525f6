// Calls a function that this source declares but does not define.
void FunctionOfANewerHost();

void UseTheNewerHost() { FunctionOfANewerHost(); }
