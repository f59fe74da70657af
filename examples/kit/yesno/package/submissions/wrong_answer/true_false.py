# Wrong: true or false in place of yes or no.
print("true" if int(input()) % 2 == 0 else "false")
