# -y: the parser's trace goes to standard error and changes nothing else.
# The state and rule numbers are those of the generated parser.
run: vellorygen -y -b
--- stdin
nmodes 1;
--- stdout hex
FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF
--- stderr
Starting parse
Entering state 0
Stack now 0
Reducing stack by rule 2 (line 210):
-> $$ = nterm stmtstream ()
Entering state 2
Stack now 0 2
Reading a token
Next token is token NMODES ()
Shifting token NMODES ()
Entering state 5
Stack now 0 2 5
Reading a token
Next token is token INTEGER (1)
Shifting token INTEGER (1)
Entering state 19
Stack now 0 2 5 19
Reducing stack by rule 15 (line 227):
   $1 = token NMODES ()
   $2 = token INTEGER (1)
-> $$ = nterm stmt ()
Entering state 17
Stack now 0 2 17
Reading a token
Next token is token ';' ()
Shifting token ';' ()
Entering state 29
Stack now 0 2 17 29
Reducing stack by rule 4 (line 214):
   $1 = nterm stmt ()
   $2 = token ';' ()
-> $$ = nterm gstmt ()
Entering state 16
Stack now 0 2 16
Reducing stack by rule 3 (line 211):
   $1 = nterm stmtstream ()
   $2 = nterm gstmt ()
-> $$ = nterm stmtstream ()
Entering state 2
Stack now 0 2
Reading a token
Now at end of input.
Reducing stack by rule 1 (line 207):
   $1 = nterm stmtstream ()
-> $$ = nterm codeplug ()
Entering state 1
Stack now 0 1
Now at end of input.
Shifting token "$end" ()
Entering state 3
Stack now 0 1 3
Stack now 0 1 3
Cleanup: popping token "$end" ()
Cleanup: popping nterm codeplug ()
