int highValue();

int lowCallsUp()
{
    return highValue();
}
